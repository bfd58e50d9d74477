#pragma once
// The file dialog's list as Czech writes it: Qt's own words for a folder and a file's kind
// ("Folder", "ini File") and its sizes ("KiB", "MiB") come from no translation of the desktop's,
// and its dates from the desktop's language: here a folder is "Složka", a file "Soubor INI", a
// size "2,0 kB" and a date "31.12.2026 8:05".
#include <QIdentityProxyModel>

namespace prompt {

class CzechFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The size of a file of so many bytes: "512 B", "2,0 kB", "1,5 MB", "3,2 GB".
    static QString Size(qint64 bytes);
};

} // namespace prompt
