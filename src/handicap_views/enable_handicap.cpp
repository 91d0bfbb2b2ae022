/*
 * Checks what the golfer entered on the enable-handicap form and then stores it. FirstFailedCheck
 * goes through the entries in a fixed order and its result picks the message. Once it returns
 * Passed, EnteredIndexOf turns the index text into a signed number and StoreHandicapEnabled puts
 * that into the global state and the matching record, then writes the file. The store works on
 * shared globals, so it takes copies first and puts them back if the write fails.
 */
#include "handicap_views/enable_handicap.h"

#include "model/app_state.h"
#include "model/legacy_number.h"
#include "model/legacy_text.h"

#include <array>
#include <optional>

namespace {

// The maximum index by sex, and with a letter (a 9-hole index or a lettered club index).
constexpr double kMaxIndexMen = 36.4;
constexpr double kMaxIndexWomen = 40.4;
constexpr double kMaxLetteredIndex = 99.9;
// Compared with the number behind the "+", which is still positive at that point; the minus sign
// is given later, in EnteredIndexOf.
constexpr double kMaxPlusIndex = 3.5;
// The starting values equal the unlettered maximums above, held as floats like the indexes they
// are stored among.
constexpr float kStartIndexMen = 36.4f;
constexpr float kStartIndexWomen = 40.4f;

// Capitals only: "12.3n" is refused as a wrong character.
bool IsIndexLetter(QChar c)
{
    return c == QLatin1Char('J') || c == QLatin1Char('L') || c == QLatin1Char('N');
}

// Compares with 0 to 9 directly because QChar's own digit test also accepts the digits of other
// scripts.
bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

// IsAcceptedCountry knows the countries by their position here, so adding, removing or sorting a
// name shifts the meaning of its table. Even the second "France" counts as a place.
const QStringList &CountryList()
{
    static constexpr const char *kNames[] = {
        "USA",
        "Afghanistan",
        "Albania",
        "Algeria",
        "American Samoa",
        "Andorra",
        "Angola",
        "Anguilla",
        "Antarctica",
        "Antigua and Barbuda",
        "Argentina",
        "Armenia",
        "Aruba",
        "Australia",
        "Austria ",
        "Azerbaijan",
        "Bahamas",
        "Bahrain",
        "Bangladesh",
        "Barbados",
        "Belarus",
        "Belgium ",
        "Belize",
        "Benin",
        "Bermuda",
        "Bhutan",
        "Bolivia",
        "Bosnia and Herzegovina",
        "Botswana",
        "Bouvet Island ",
        "Brazil ",
        "Brunei Darussalam",
        "Bulgaria",
        "Burkina",
        "Burma",
        "Burundi",
        "Cambodia",
        "Cameroon",
        "Canada",
        "Cape Verde",
        "Cayman Islands",
        "Central Africa",
        "Chad ",
        "Chile",
        "China",
        "Colombia S.A.",
        "Comoros",
        "Congo",
        "Cook Islands",
        "Costa Rica",
        "Cote d'Ivoire",
        "Croatia ",
        "Cuba",
        "Cyprus",
        "Czechoslovakia",
        "Denmark ",
        "Djibouti",
        "Dominica",
        "Dominican Republic",
        "Ecuador",
        "Egypt - Misr",
        "El Salvador",
        "Equatorial New Guinea",
        "Eritrea",
        "Estonia",
        "Ethiopia",
        "Falkland Islands",
        "Faroe Islands",
        "Fiji",
        "Finland ",
        "France",
        "France",
        "French Guiana",
        "French Polynesia",
        "Gabon",
        "Georgia ",
        "Germany",
        "Ghana",
        "Gibraltar (UK)",
        "Greece",
        "Greenland ",
        "Grenada",
        "Guadaloupe (France)",
        "Guam",
        "Guatemala",
        "Guinea-Bissau ",
        "Guinea ",
        "Guyana",
        "Haiti",
        "Honduras",
        "Hong Kong",
        "Hungary",
        "Iceland",
        "India ",
        "Indian Ocean Territory (UK)",
        "Indonesia",
        "Iran",
        "Iraq",
        "Ireland ",
        "Israel",
        "Italy",
        "Jamaica",
        "Japan",
        "Jordan ",
        "Kazakhstan",
        "Kenya",
        "Kiribati",
        "Korea",
        "Kuwait",
        "Kyrgyzstan",
        "Laos",
        "Latvia",
        "Lebanon ",
        "Lesotho",
        "Liberia",
        "Libya ",
        "Liechtenstein",
        "Lithuania ",
        "Luxembourg",
        "Macau",
        "Macedonia ",
        "Madagascar",
        "Malawi",
        "Malaysia",
        "Maldives",
        "Mali",
        "Malta",
        "Marshall Islands",
        "Martinique (France)",
        "Mauritania",
        "Mauritius",
        "Mayotte (France)",
        "Mexico",
        "Micronesia",
        "Moldova",
        "Monaca",
        "Mongolia",
        "Montserrat",
        "Morocco",
        "Mozambique",
        "Namibia",
        "Nauru",
        "Nepal",
        "Netherlands ",
        "Netherlands Antilles",
        "New Caledonia",
        "New Zealand",
        "Nicaragua",
        "Niger",
        "Nigeria",
        "Niue",
        "Norfolk Island (Australia)",
        "Northern Mariana Islands",
        "Norway ",
        "Oman ",
        "Pakistan",
        "Palau ",
        "Panama",
        "Papua New Guinea",
        "Paraguay",
        "Peru",
        "Philippines ",
        "Pitcairn Islands",
        "Poland",
        "Portugal",
        "Puerto Rico",
        "Qatar",
        "Reunion",
        "Romania",
        "Russia",
        "Rwanda",
        "Saint-Pierre et Miquelon",
        "Saint Helena (UK)",
        "Saint Kitts and Nevis",
        "Saint Lucia",
        "Saint Vincent and the Grenadines",
        "Samoa",
        "San Marino",
        "Sao Tome e Principe",
        "Saudi Arabia",
        "Senegal",
        "Seychelles",
        "Sierra Leone",
        "Singapore",
        "Slovakia",
        "Slovenia ",
        "Solomon Islands",
        "Somalia",
        "South Africa",
        "South Georgia",
        "Spain",
        "Sri Lanka",
        "Sudan",
        "Suriname",
        "Svalbard og Jan Mayen",
        "Swaziland",
        "Sweden",
        "Switzerland",
        "Syria",
        "Taiwan",
        "Tajikistan",
        "Tanzania",
        "Thailand",
        "The Gambia",
        "Timor",
        "Togo",
        "Tokelau (New Zealand)",
        "Tonga",
        "Trinidad and Tobago",
        "Tunisia",
        "Turkey ",
        "Turkmenistan",
        "Turks and Caicos Islands",
        "Tuvalu",
        "Uganda",
        "Ukraine ",
        "United Arab Emirates",
        "United Kingdom",
        "Uruguay",
        "Uzbekistan ",
        "Vanuatu",
        "Venezuela",
        "Vietnam",
        "Virgin Islands (UK)",
        "Virgin Islands (USA)",
        "Wallis et Futuna",
        "Western Sahara",
        "Yemen",
        "Yugoslavia",
        "Zaire",
        "Zambia",
        "Zimbabwe",
    };
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList countries = [] {
        QStringList names;
        for (const char *name : kNames)
            names.append(QLatin1String(name));
        return names;
    }();
    return countries;
}

// Positions count from 0: 24 is Bermuda and 38 is Canada. The table must be adjusted together with
// CountryList.
bool IsAcceptedCountry(int listIndex)
{
    // The countries whose golf associations the handicap features are offered for, by list position.
    static constexpr std::array<int, 24> kAccepted = {0,  24,  31,  38,  44,  45,  49,  54,  59,  83,  90,  93,
                                                      95, 107, 123, 132, 159, 160, 161, 164, 165, 183, 190, 221};
    for (int accepted : kAccepted)
        if (listIndex == accepted)
            return true;
    return false;
}

// The order matters beyond the choice of message: the character, mark and length checks come
// first, and the later ones rely on them when they read a number and look at single places counted
// from the end.
EnableCheck FirstFailedCheck(const EnableEntries &entries, int16_t sexCode)
{
    if (!IsAcceptedCountry(entries.countryIndex))
        return EnableCheck::Country;
    if (entries.club.isEmpty() || entries.club == QLatin1String(" "))
        return EnableCheck::Club;

    // Blanks around the index are dropped before anything is measured; a blank inside it fails the
    // character check.
    const QString s = Trim(entries.index);
    bool lettered = false;
    for (QChar c : s) {
        if (IsIndexLetter(c))
            lettered = true;
        else if (c != QLatin1Char('+') && c != QLatin1Char('.') && !IsDigit(c))
            return EnableCheck::IndexCharacters;
    }
    // A "+" stands only in front (a plus index): anywhere else the number read would not be the one typed.
    if (s.count(QLatin1Char('.')) > 1 || s.count(QLatin1Char('+')) > 1 || s.indexOf(QLatin1Char('+')) > 0)
        return EnableCheck::IndexMarks;
    const qsizetype length = s.size();
    // Guarantees that the places length - 2 and length - 3 used further down exist.
    if (length < 3)
        return EnableCheck::IndexShort;
    // Val reads as far as the text forms a number: "12.3N" gives 12.3 and "+2.1" gives 2.1.
    const double value = Val(s);
    if (!lettered) {
        // Four characters hold the longest plain index, such as "36.4" or "+2.1". "38.0" passes
        // for sex code 3, where the limit is 40.4, and fails for every other code, where it is
        // 36.4.
        if (length > 4 || value > (sexCode == 3 ? kMaxIndexWomen : kMaxIndexMen))
            return EnableCheck::IndexLimit;
    } else if (length > 5 || value > kMaxLetteredIndex) {
        // The letter allows one character more, so "45.6N" passes although 45.6 is above both
        // plain limits.
        return EnableCheck::IndexLimit;
    }
    // "+3.5" passes and "+3.6" fails. "+.5" has three characters and fails on length, so the zero
    // must be typed: "+0.5".
    if (s.startsWith(QLatin1Char('+')) && (value > kMaxPlusIndex || length < 4))
        return EnableCheck::PlusIndex;
    // The point must be last but one: "12.3" passes, while "1.23" and "12." fail. With a single
    // point and a "+" in front at most, the last character is then a digit.
    if (!lettered && s[length - 2] != QLatin1Char('.'))
        return EnableCheck::IndexDecimal;
    // With a letter: one decimal and the one letter last (12.3N), so that the number read is the one typed.
    if (lettered && (s[length - 3] != QLatin1Char('.') || !IsIndexLetter(s[length - 1]) || !IsDigit(s[length - 2])))
        return EnableCheck::LetteredIndexDecimal;

    const QString id = Trim(entries.id);
    // The string of nines is made as long as the I.D. itself, so "9", "999" and "9999999" all fail
    // while "9998" passes. Letters are not refused.
    if (id.isEmpty() || id.size() > 7 || Val(id) == 9999999.0 || id == QString(id.size(), QLatin1Char('9')))
        return EnableCheck::Id;
    return EnableCheck::Passed;
}

// The text does not tell which entry failed; the button it names is the sole difference between
// the checks.
QString EnableCheckMessage(EnableCheck check)
{
    if (check == EnableCheck::Passed)
        return QString();
    const QString way = check == EnableCheck::LetteredIndexDecimal ? QStringLiteral("Cancel") : QStringLiteral("Exit");
    return QStringLiteral("The information supplied was incomplete or invalid. Please correct or click on ") + way +
           QLatin1Char('.');
}

// Meant for text that has passed FirstFailedCheck. Val gives a plus index as a positive number, so
// the sign is turned here. A letter is not carried over: "12.3N" gives 12.3.
float EnteredIndexOf(const QString &indexText)
{
    const QString s = Trim(indexText);
    const double value = Val(s);
    return CSng(s.startsWith(QLatin1Char('+')) ? -value : value);
}

FileResult StoreHandicapEnabled(float enteredIndex)
{
    // What the store changes, to be put back when the write fails.
    const int16_t handicapBefore = gHandicapEnabled;
    const float indexBefore = gEnteredIndex;
    const int16_t sexBefore = gGolferSexCode;
    // The record is copied whole, so the restore need not know which of its fields were changed.
    const OwnerSettingsRecord settingsBefore = gOwnerSettings[1];
    const bool owner = gCurrentGolfer == 0;
    const int golfer = gCurrentGolfer;
    std::optional<GolferRecord> golferBefore;
    // A filled golferBefore also marks the golfer number as a valid place from 1 to 8. The later
    // steps test it before they touch gGolfers, so a number outside that range changes no record.
    if (!owner && golfer >= 1 && golfer <= 8)
        golferBefore = gGolfers[golfer];
    std::optional<float> firstRoundBefore;
    if (gRoundCount >= 1)
        firstRoundBefore = gRounds[1].IndexAtRound;

    gHandicapEnabled = 1;
    gEnteredIndex = enteredIndex;
    // Has to come before the first round is set, because that step chooses by gGolferSexCode. A
    // record with a code other than 2 or 3 leaves the current value in place.
    if (!owner && golferBefore) {
        const int32_t sex = gGolfers[golfer].SexCode.toInt();
        if (sex == 2 || sex == 3)
            gGolferSexCode = int16_t(sex);
    }
    // The first round starts from the maximum index for the golfer's sex; a golfer without rounds has none.
    if (gRoundCount >= 1) {
        // Code 3 starts the round at 40.4 and code 2 at 36.4; with another code the round keeps
        // the index it had.
        if (gGolferSexCode == 3)
            gRounds[1].IndexAtRound = kStartIndexWomen;
        else if (gGolferSexCode == 2)
            gRounds[1].IndexAtRound = kStartIndexMen;
    }

    FileResult written;
    if (owner) {
        // SaveSettings takes no arguments, so the owner's record must hold the new values before
        // the call.
        gOwnerSettings[1].HandicapEnabled = 1;
        gOwnerSettings[1].EnteredIndex = gEnteredIndex;
        written = SaveSettings();
    } else if (golferBefore) {
        gGolfers[golfer].HandicapEnabled = 1;
        gGolfers[golfer].EnteredIndex = gEnteredIndex;
        // The whole golfer file is written again from the array, although one record changed.
        written = RewriteRecordFile(kGolferFileName, kGolferRecordLength, gGolfers, gGolferCount);
    }
    // Neither gCurrentGolfer nor the round count is changed above, so the copies go back to the
    // places they came from. The empty optionals skip what was not copied.
    if (!written) {
        gHandicapEnabled = handicapBefore;
        gEnteredIndex = indexBefore;
        gGolferSexCode = sexBefore;
        gOwnerSettings[1] = settingsBefore;
        if (golferBefore)
            gGolfers[golfer] = *golferBefore;
        if (firstRoundBefore)
            gRounds[1].IndexAtRound = *firstRoundBefore;
    }
    return written;
}
