// Feeds arbitrary bytes to every parser of typed world inputs. Beyond crashes, hangs and bad
// memory reads, it stops on any result that breaks what the parsers promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "world_line.h"

namespace {

using mindwell::cli::World;

void Require(bool holds) {
    if (!holds) std::abort();
}

bool IsLaw(const std::string& law) {
    return law == "A+" || (law.size() == 1 && law[0] >= '0' && law[0] <= '9');
}

// A world from any parser has normalised inputs, which parse again to themselves.
void CheckWorld(const World& world) {
    Require(mindwell::cli::ParsePopulation(world.population) == world.population);
    Require(IsLaw(world.law) && mindwell::cli::ParseLaw(world.law) == world.law);
    if (world.uwp) {
        const auto again = mindwell::cli::ParseUwp(*world.uwp);
        Require(std::holds_alternative<World>(again));
        Require(std::get<World>(again).population == world.population);
        Require(std::get<World>(again).law == world.law);
    }
    if (world.name) {
        constexpr std::string_view kWhitespace = " \t\r\n\v\f";
        Require(!world.name->empty());
        Require(kWhitespace.find(world.name->front()) == std::string_view::npos);
        Require(kWhitespace.find(world.name->back()) == std::string_view::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto line = mindwell::cli::ParseWorldLine(text);
    if (const auto* world = std::get_if<World>(&line)) {
        Require(world->uwp.has_value());
        CheckWorld(*world);
    } else if (const auto* bad = std::get_if<mindwell::cli::BadLine>(&line)) {
        Require(!bad->reason.empty());
    }

    const auto uwp = mindwell::cli::ParseUwp(text);
    if (const auto* world = std::get_if<World>(&uwp)) CheckWorld(*world);

    if (const auto population = mindwell::cli::ParsePopulation(text)) {
        Require(population->size() == 1);
    }
    if (const auto law = mindwell::cli::ParseLaw(text)) Require(IsLaw(*law));
    return 0;
}
