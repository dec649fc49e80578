/*
 * Builds one JSON Lines object per generated run by appending its members, in a fixed order, onto
 * the reused buffer line_, then writes the finished line to the stream in one insertion. Free text
 * such as the world name, the seed digits and the report is serialized by nlohmann-json on every
 * call. Texts from small fixed sets go through FixedTextMember, which keeps each serialized form
 * in fixedTexts_ for later runs. Integers are formatted with std::to_chars.
 */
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

void JsonLineWriter::Write(std::ostream& out, const WorldInputs& inputs, const RunLabel& label,
                           const GeneratedRun& run) {
    const WorldProfile& profile = run.profile;
    // Clearing keeps the buffer's capacity, so later lines of similar length need no new
    // allocation.
    line_.clear();
    if (inputs.name) {
        StringMember(R"({"world":)", *inputs.name);
    } else {
        line_ += R"({"world":null)";
    }
    FixedTextMember(R"(,"population":)", inputs.population);
    FixedTextMember(R"(,"law":)", inputs.law);
    // A string: JSON readers hold numbers exactly only up to 2^53, seeds reach 2^64.
    StringMember(R"(,"seed":)", std::to_string(label.seed));
    NumberMember(R"(,"run":)", label.run);
    NumberMember(R"(,"uap":)", profile.UAPValue);
    FixedTextMember(R"(,"uap_digit":)", profile.UAPDigit);
    FixedTextMember(R"(,"world_view":)", profile.WorldView);
    line_ += R"(,"institutions":[)";
    bool first = true;
    for (const InstitutionKind kind : kAllKinds) {
        // Only kinds marked exactly 1 appear, in kAllKinds order.
        if (profile.Present[kind] != 1) continue;
        if (!first) line_ += ',';
        first = false;
        AppendInstitution(kind, profile.Record[kind]);
    }
    line_ += R"(],"rolls":[)";
    for (const DrawRecord& roll : run.rolls) {
        // Comparing addresses with the first element puts a comma before every roll but the first;
        // front is never reached for an empty list, since the body does not run.
        if (&roll != &run.rolls.front()) line_ += ',';
        AppendRoll(roll);
    }
    StringMember(R"(],"report":)", run.report);
    line_ += "}\n";
    out << line_;
}

void JsonLineWriter::AppendInstitution(InstitutionKind kind, const InstituteRecord& record) {
    FixedTextMember(R"({"kind":)", KindName(kind));
    StringMember(R"(,"uid":)", UidText(record));
    NumberMember(R"(,"sp":)", record.SP);
    FixedTextMember(R"(,"sp_text":)", record.SPText);
    FixedTextMember(R"(,"ir":)", record.IRDigit);
    FixedTextMember(R"(,"ir_text":)", record.IRText);
    FixedTextMember(R"(,"am":)", record.AMDigit);
    FixedTextMember(R"(,"am_text":)", record.AMText);
    NumberMember(R"(,"qi":)", record.QI);
    NumberMember(R"(,"nd":)", record.ND);
    line_ += R"(,"departments":{)";
    for (const Department department : kAllDepartments) {
        // The department's code is the member's name.
        FixedTextMember(department == kAllDepartments.front() ? "" : ",",
                        DepartmentCode(department));
        NumberMember(":", record.DeptQuality[department]);
    }
    line_ += "}}";
}

void JsonLineWriter::AppendRoll(const DrawRecord& roll) {
    NumberMember(R"({"n":)", roll.n);
    NumberMember(R"(,"value":)", roll.value);
    FixedTextMember(R"(,"for":)", roll.purpose);
    line_ += '}';
}

void JsonLineWriter::StringMember(std::string_view key, std::string_view text) {
    line_ += key;
    line_ += JsonString(text);
}

void JsonLineWriter::FixedTextMember(std::string_view key, std::string_view text) {
    line_ += key;
    auto found = fixedTexts_.find(text);
    if (found == fixedTexts_.end()) {
        // A miss serializes the text once and stores it under a std::string copy of the key; later
        // finds use the transparent TextHash with the string_view directly.
        found = fixedTexts_.emplace(text, JsonString(text)).first;
    }
    line_ += found->second;
}

template <typename Integer>
void JsonLineWriter::NumberMember(std::string_view key, Integer number) {
    line_ += key;
    // 24 characters hold any 64-bit integer, which is at most 20 digits plus a sign, so the
    // conversion never runs out of room.
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    line_.append(digits.data(), result.ptr);
}

}  // namespace mindwell::cli
