// The JSON Lines format: one object a run, with the inputs, the seed, the world's attitude and
// institutions, every die and the report, so a run can be read, checked and replayed by tools.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "world_runner.h"

namespace mindwell::cli {

// Writes the members of a run's object in their fixed order straight into one line, without
// building a tree; nlohmann-json serializes every string value, quoting and escaping it.
class JsonLineWriter {
public:
    // The run's object on one line. A world name that is not UTF-8 has its bad bytes replaced.
    void Write(std::ostream& out, const WorldInputs& inputs, const RunLabel& label,
               const GeneratedRun& run);

private:
    void AppendInstitution(InstitutionKind kind, const InstituteRecord& record);
    void AppendRoll(const DrawRecord& roll);
    // Each writes `key`, the member's name with the punctuation around it, then the value.
    void StringMember(std::string_view key, std::string_view text);
    // For a text from a small fixed set, such as a kind, a rating's text or a die's purpose:
    // these recur in every run, so each is serialized once and kept.
    void FixedTextMember(std::string_view key, std::string_view text);
    template <typename Integer>
    void NumberMember(std::string_view key, Integer number);

    // Looks texts up by string_view, without making a string of each.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::string line_;  // kept from run to run, so that its buffer is reused
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> fixedTexts_;
};

}  // namespace mindwell::cli
