// The design search over realistic ship data against std::string_view::find over the same
// bytes: a design record every 96 bytes, each named in mixed letters, some names sharing the
// searched name's first letters, so that a search has letters to compare all the way.
#include "DesignSearch.h"
#include "GameImage.h"
#include "Measure.h"

#include <array>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t RecordStride = 96;
constexpr std::size_t NameLength = 16;

struct SearchCase {
    const char* what;
    const char* name;
};

// Names as players give them: words, a word and a number, and near misses of the searched names.
std::string shipName(std::mt19937& random)
{
    static constexpr std::array<const char*, 16> Words{
        "Avenge", "Avenger", "Aven",  "Warlord", "Star Hawk", "Nova",      "Dreadnought", "Scout",
        "Colony", "Outpost", "Nomad", "Nomads",  "Titan",     "Doom Star", "Frigate",     "Lancer"};
    std::string name = Words[random() % Words.size()];
    if (random() % 2 == 0)
        name += " " + std::to_string(random() % 100);
    return name.substr(0, NameLength - 1);
}

// The ship data: records every 96 bytes, a name padded with zeros, then small field values.
std::string shipData(std::string_view plantedLast)
{
    std::mt19937 random(1994);
    std::string ships(savedgame::ShipsLength, '\0');
    for (std::size_t record = 0; record + RecordStride <= ships.size(); record += RecordStride) {
        const std::string name = shipName(random);
        ships.replace(record, name.size(), name);
        for (std::size_t field = NameLength; field < RecordStride; ++field)
            ships[record + field] = static_cast<char>(random() % 64);
    }
    const std::size_t last = (ships.size() / RecordStride - 1) * RecordStride;
    ships.replace(last, NameLength, std::string(NameLength, '\0'));
    ships.replace(last, plantedLast.size(), plantedLast);
    return ships;
}

}  // namespace

int main()
{
    // Both begin like many names in the data, so candidates are compared letter by letter;
    // the first stands only in the last record, the second nowhere.
    constexpr SearchCase Cases[] = {
        {"name search, found in the last record", "Avenger Mk IX"},
        {"name search, not found", "Avenger Mk X"},
    };
    const std::string ships = shipData(Cases[0].name);
    constexpr int Rounds = 21;
    constexpr int SearchesPerRound = 500;
    for (const SearchCase& searchCase : Cases) {
        const std::string_view name = searchCase.name;
        std::size_t sink = 0;
        const auto findDesign = [&] {
            std::string_view haystack = ships;
            bench::keep(haystack);
            sink += shipdesign::FindDesign(haystack, name, 1).value_or(0);
            bench::keep(sink);
        };
        const auto plainFind = [&] {
            std::string_view haystack = ships;
            bench::keep(haystack);
            const std::size_t found = haystack.find(name);
            sink += found == std::string_view::npos ? 0 : found;
            bench::keep(sink);
        };
        bench::printComparison(searchCase.what, bench::compare(findDesign, plainFind, Rounds, SearchesPerRound), 1.1,
                               {"ship data: 97,000 bytes, a record every 96 bytes named in mixed letters",
                                "editor: shipdesign::FindDesign; floor: std::string_view::find"});
    }
    return 0;
}
