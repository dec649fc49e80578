#include "generator.h"

#include <array>
#include <string>
#include <utility>

namespace mindwell {

std::string_view KindName(InstitutionKind kind) {
    static constexpr std::array<std::string_view, 4> kNames{"Commercial", "Educational",
                                                            "Government", "SecretSociety"};
    return kNames[static_cast<std::size_t>(kind)];
}

std::string_view DepartmentCode(Department department) {
    static constexpr std::array<std::string_view, 5> kCodes{"TP", "CL", "AW", "TK", "TL"};
    return kCodes[static_cast<std::size_t>(department)];
}

const WorldProfile& Generator::Run(std::string_view population, std::string_view law) {
    // Copied first: either may be a view of the profile's own inputs, which ClearWorld moves.
    std::string populationDigit(population);
    std::string lawLevel(law);
    ClearWorld();
    world_.PopulationDigit = std::move(populationDigit);
    world_.LawLevel = std::move(lawLevel);
    UAPCalculations();
    return world_;
}

const WorldProfile& Generator::Repeat() {
    ClearWorld();
    UAPCalculations();
    return world_;
}

void Generator::ClearWorld() {
    WorldProfile cleared;
    cleared.PopulationDigit = std::move(world_.PopulationDigit);
    cleared.LawLevel = std::move(world_.LawLevel);
    world_ = std::move(cleared);
}

int Generator::Draw(int n, std::string_view purpose) {
    // R < 1 and n is small, so R * n rounds below n and the whole part is at most n - 1.
    const int value = static_cast<int>(source_.next() * n);
    if (drawObserver_) {
        drawObserver_(DrawRecord{n, value, purpose});
    }
    return value;
}

void Generator::DisplayDetails() {
    if (displayDetails_) {
        displayDetails_(world_);
    }
}

}  // namespace mindwell
