#pragma once
// A fresh system database in the test's program folder and its DAO service object.
#include "KVRdata/access/cDAODBServices.h"

#include <QVariant>
#include <memory>

namespace systemdbtest {

std::shared_ptr<cDAODBServices> NewSystemDb(const QString& name = QStringLiteral("KVR.MDB"));
// The first column of the first row of a SELECT (Null when there is none).
QVariant Scalar(cDAODBServices& db, const QString& sql, const QVariantList& parameters = {});
// Adds a user with the given stored password and the rights (-1 granted) of `rights` set.
void AddUser(cDAODBServices& db, int id, const QString& fullName, const QString& userName,
             const QString& storedPassword, int aplikace = -1);

} // namespace systemdbtest

class QWidget;

namespace systemdbtest {

// Types the text into the widget key by key, as a user would (Czech letters included).
void TypeText(QWidget* widget, const QString& text);

} // namespace systemdbtest

#include <chrono>
#include <functional>

namespace systemdbtest {

// Runs `act` on the next modal dialog of class T as soon as it is shown (polled by a timer that
// ends with the running test).
template <class T>
void WhenModal(std::function<void(T*)> act);
void WhenModalWidget(const std::function<bool(QWidget*)>& act);
// Polls until `wait` is over; setting the flag returned ends the polls earlier.
std::shared_ptr<bool> WhenModalWidget(const std::function<bool(QWidget*)>& act, std::chrono::milliseconds wait);
// True when `act` shows a modal dialog (closed at once).
bool OpensADialog(const std::function<void()>& act);
// The same for the dialogs `counts` takes; another modal one (a list `act` runs in) stays open.
bool OpensADialog(const std::function<void()>& act, const std::function<bool(QWidget*)>& counts);

template <class T>
void WhenModal(std::function<void(T*)> act)
{
    WhenModalWidget([act](QWidget* w) {
        auto* t = qobject_cast<T*>(w);
        if (!t)
            return false;
        act(t);
        return true;
    });
}

} // namespace systemdbtest
