#include "generator.h"

#include <array>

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

void Generator::ClearWorld() {
    WorldProfile cleared;
    cleared.PopulationDigit = std::move(World.PopulationDigit);
    cleared.LawLevel = std::move(World.LawLevel);
    World = std::move(cleared);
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
        displayDetails_(World);
    }
}

}  // namespace mindwell
