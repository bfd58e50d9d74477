/*
 * Puts one row holding a value of each kind through RowCodec and back, then offers the reader each
 * shorter piece of the same bytes. A kind added to the codec is covered once everyKind holds a
 * value of it.
 */
#include "platform/core/currency/Currency.h"
#include "platform/core/mdb/RowCodec.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

QVariantList everyKind()
{
    // The empty values differ on purpose: an invalid QVariant has no type, while a null date, text
    // or byte array keeps its own. The byte array holds a zero byte, which must not end it.
    return {QVariant(),
            QVariant(true),
            QVariant(false),
            QVariant(-7),
            QVariant(1.5f),
            QVariant(-0.125),
            QVariant::fromValue(vb::Currency::fromRaw(-123456789)),
            QVariant(QDateTime(QDate(1899, 12, 30), QTime(6, 0))),
            QVariant(QDateTime()),
            QVariant(QStringLiteral("Příliš žluťoučký kůň")),
            QVariant(QString()),
            QVariant(QStringLiteral("")),
            QVariant(QByteArray("\x00\x01\xff", 3)),
            QVariant(QByteArray())};
}

// Each value comes back with its type, its null-ness and its value; bytes cut short at any
// place are refused, never read beyond.
TEST(RowCodec, RowsComeBackAsTheyWentAndCutBytesAreRefused)
{
    const QVariantList row = everyKind();
    QByteArray bytes;
    jet::RowCodec::putRow(bytes, row);
    QVariantList back;
    jet::RowCodec::Cursor cursor(bytes.constData(), bytes.size());
    ASSERT_TRUE(cursor.getRow(&back));
    EXPECT_TRUE(cursor.atEnd());
    ASSERT_EQ(back.size(), row.size());
    for (qsizetype i = 0; i < row.size(); ++i) {
        EXPECT_EQ(back[i].typeId(), row[i].typeId()) << i;
        EXPECT_EQ(back[i], row[i]) << i;
        // A null QString equals an empty one, so the comparison above cannot tell them apart.
        if (row[i].typeId() == QMetaType::QString) {
            EXPECT_EQ(back[i].toString().isNull(), row[i].toString().isNull()) << i;
        }
        if (row[i].typeId() == QMetaType::QByteArray) {
            EXPECT_EQ(back[i].toByteArray().isNull(), row[i].toByteArray().isNull()) << i;
        }
    }
    // Starts at no bytes at all and stops one short of the full row.
    for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
        jet::RowCodec::Cursor shorter(bytes.constData(), cut);
        EXPECT_FALSE(shorter.getRow(&back)) << cut;
    }
}

} // namespace
