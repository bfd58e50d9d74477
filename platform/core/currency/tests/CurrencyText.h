#pragma once
// Amounts in the tests written as their text, e.g. cur("-12,3456").
#include "platform/core/currency/Currency.h"

#include <QString>
#include <gtest/gtest.h>

namespace currencytest {

inline vb::Currency cur(const char* text)
{
    const auto c = vb::Currency::fromText(QString::fromUtf8(text));
    EXPECT_TRUE(c.has_value()) << text;
    return c.value_or(vb::Currency());
}

} // namespace currencytest
