// The design search over the ship data against std::string_view::find over the same bytes.
#include "DesignSearch.h"
#include "Measure.h"
#include "ShipDesignRecord.h"
#include "SyntheticGame.h"

#include <string>
#include <string_view>

namespace {

struct SearchCase {
    const char* what;
    const char* name;
};

}  // namespace

int main()
{
    std::string game = synthetic::gameBytes();
    synthetic::Design design;
    design.name = "Avenger";
    // Near the end, so both searches read nearly all 97,000 bytes.
    synthetic::plantDesign(game, savedgame::ShipsLength - shipdesign::RecordSpan, design);
    const std::string_view ships(game.data() + savedgame::ShipsFileOffset, savedgame::ShipsLength);

    constexpr SearchCase Cases[] = {
        {"name search, found at the end, vs string_view::find", "Avenger"},
        {"name search, not found, vs string_view::find", "Nomad"},
    };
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
        bench::printComparison(searchCase.what, bench::compare(findDesign, plainFind, Rounds, SearchesPerRound),
                               1.5);
    }
    return 0;
}
