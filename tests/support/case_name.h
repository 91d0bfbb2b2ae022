#pragma once
// Names the rows of a parameterised table after their own description, so that a failing row reads
// "Strokes/EntryKeyTable.Play/overtype_a_kept_cell" rather than ".../7":
//   INSTANTIATE_TEST_SUITE_P(Strokes, EntryKeyTable, ValuesIn(kStrokeCases), CaseName<&KeyCase::what>());
// Every character that may not stand in a test name becomes '_'; a row without a description is named by its
// number. Two rows of one table must not have the same description (Google Test refuses the second name).
#include <cctype>
#include <string>

template <auto Member>
struct CaseName {
    template <class Info>
    std::string operator()(const Info &info) const
    {
        const char *what = info.param.*Member;
        std::string name;
        for (const char *p = what; p && *p; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (std::isalnum(c))
                name += static_cast<char>(c);
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
        while (!name.empty() && name.back() == '_')
            name.pop_back();
        return name.empty() ? std::to_string(info.index) : name;
    }
};
