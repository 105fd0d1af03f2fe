#pragma once

#include <gtest/gtest.h>

#include <string>

// Names the rows of a parameterised table after their `name` field, so that ctest lists them as
// "Suite/Test/the_row_name": readable, selectable with -R, and the same on every run. GoogleTest takes
// letters, digits and '_' only; any other character becomes '_'.
struct NameFromField {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        std::string name = info.param.name;
        for (char &c : name) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (!plain) c = '_';
        }
        return name;
    }
};
