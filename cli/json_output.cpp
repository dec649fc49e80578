#include "json_output.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "report_text.h"

namespace mindwell::cli {
namespace {

std::string JsonString(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void JsonLineWriter::Write(std::ostream& out, const World& world, const RunLabel& label,
                           const GeneratedRun& run) {
    const WorldProfile& profile = run.profile;
    line_ = R"({"world":)";
    if (world.name) {
        AppendString(*world.name);
    } else {
        line_ += "null";
    }
    line_ += R"(,"population":)";
    AppendFixedText(world.population);
    line_ += R"(,"law":)";
    AppendFixedText(world.law);
    // A string: JSON readers hold numbers exactly only up to 2^53, seeds reach 2^64.
    line_ += R"(,"seed":)";
    AppendString(std::to_string(label.seed));
    line_ += R"(,"run":)";
    AppendNumber(label.run);
    line_ += R"(,"uap":)";
    AppendNumber(profile.UAPValue);
    line_ += R"(,"uap_digit":)";
    AppendFixedText(profile.UAPDigit);
    line_ += R"(,"world_view":)";
    AppendFixedText(profile.WorldView);
    line_ += R"(,"institutions":[)";
    bool first = true;
    for (const InstitutionKind kind : kAllKinds) {
        if (profile.Present[kind] != 1) continue;
        if (!first) line_ += ',';
        first = false;
        AppendInstitution(kind, profile.Record[kind]);
    }
    line_ += R"(],"rolls":[)";
    for (const DrawRecord& roll : run.rolls) {
        if (&roll != &run.rolls.front()) line_ += ',';
        AppendRoll(roll);
    }
    line_ += R"(],"report":)";
    AppendString(run.report);
    line_ += "}\n";
    out << line_;
}

void JsonLineWriter::AppendInstitution(InstitutionKind kind, const InstituteRecord& record) {
    line_ += R"({"kind":)";
    AppendFixedText(KindName(kind));
    line_ += R"(,"uid":)";
    AppendString(UidText(record));
    line_ += R"(,"sp":)";
    AppendNumber(record.SP);
    line_ += R"(,"sp_text":)";
    AppendFixedText(record.SPText);
    line_ += R"(,"ir":)";
    AppendFixedText(record.IRDigit);
    line_ += R"(,"ir_text":)";
    AppendFixedText(record.IRText);
    line_ += R"(,"am":)";
    AppendFixedText(record.AMDigit);
    line_ += R"(,"am_text":)";
    AppendFixedText(record.AMText);
    line_ += R"(,"qi":)";
    AppendNumber(record.QI);
    line_ += R"(,"nd":)";
    AppendNumber(record.ND);
    line_ += R"(,"departments":{)";
    for (const Department department : kAllDepartments) {
        if (department != kAllDepartments.front()) line_ += ',';
        AppendFixedText(DepartmentCode(department));
        line_ += ':';
        AppendNumber(record.DeptQuality[department]);
    }
    line_ += "}}";
}

void JsonLineWriter::AppendRoll(const DrawRecord& roll) {
    line_ += R"({"n":)";
    AppendNumber(roll.n);
    line_ += R"(,"value":)";
    AppendNumber(roll.value);
    line_ += R"(,"for":)";
    AppendFixedText(roll.purpose);
    line_ += '}';
}

void JsonLineWriter::AppendString(std::string_view text) {
    line_ += JsonString(text);
}

void JsonLineWriter::AppendFixedText(std::string_view text) {
    auto found = fixedTexts_.find(text);
    if (found == fixedTexts_.end()) {
        found = fixedTexts_.emplace(text, JsonString(text)).first;
    }
    line_ += found->second;
}

template <typename Integer>
void JsonLineWriter::AppendNumber(Integer number) {
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    line_.append(digits.data(), result.ptr);
}

}  // namespace mindwell::cli
