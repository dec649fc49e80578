#include "json_output.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "report_text.h"

namespace mindwell::cli {
namespace {

nlohmann::ordered_json InstitutionJson(InstitutionKind kind, const InstituteRecord& record) {
    nlohmann::ordered_json departments = nlohmann::ordered_json::object();
    for (const Department department : kAllDepartments) {
        departments[std::string(DepartmentCode(department))] = record.DeptQuality[department];
    }
    return {{"kind", KindName(kind)},
            {"uid", UidText(record)},
            {"sp", record.SP},
            {"sp_text", record.SPText},
            {"ir", record.IRDigit},
            {"ir_text", record.IRText},
            {"am", record.AMDigit},
            {"am_text", record.AMText},
            {"qi", record.QI},
            {"nd", record.ND},
            {"departments", std::move(departments)}};
}

}  // namespace

nlohmann::ordered_json RunJson(const World& world, const RunLabel& label, const GeneratedRun& run) {
    const WorldProfile& profile = run.profile;
    nlohmann::ordered_json institutions = nlohmann::ordered_json::array();
    for (const InstitutionKind kind : kAllKinds) {
        if (profile.Present[kind] == 1) {
            institutions.push_back(InstitutionJson(kind, profile.Record[kind]));
        }
    }
    nlohmann::ordered_json rolls = nlohmann::ordered_json::array();
    std::transform(run.rolls.begin(), run.rolls.end(), std::back_inserter(rolls),
                   [](const DrawRecord& roll) {
                       return nlohmann::ordered_json{
                           {"n", roll.n}, {"value", roll.value}, {"for", roll.purpose}};
                   });
    return {{"world", world.name ? nlohmann::ordered_json(*world.name) : nullptr},
            {"population", world.population},
            {"law", world.law},
            // A string: JSON readers hold numbers exactly only up to 2^53, seeds reach 2^64.
            {"seed", std::to_string(label.seed)},
            {"run", label.run},
            {"uap", profile.UAPValue},
            {"uap_digit", profile.UAPDigit},
            {"world_view", profile.WorldView},
            {"institutions", std::move(institutions)},
            {"rolls", std::move(rolls)},
            {"report", run.report}};
}

void WriteJsonLine(std::ostream& out, const World& world, const RunLabel& label,
                   const GeneratedRun& run) {
    out << RunJson(world, label, run)
               .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
        << '\n';
}

}  // namespace mindwell::cli
