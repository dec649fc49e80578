#include "run_loop.h"

#include "json_output.h"
#include "report_seeds.h"
#include "text_output.h"
#include "world_runner.h"

namespace mindwell::cli {
namespace {

class ReportWriter {
public:
    ReportWriter(const Options& options, std::uint64_t firstSeed, std::ostream& out)
        : options_(options), seeds_(firstSeed), headers_(ShowsHeaderLines(options)), out_(out) {}

    void WriteRuns(const World& world) {
        for (std::uint64_t run = 1; run <= options_.count && out_; ++run) {
            const RunLabel label{seeds_.Next(), run, options_.count};
            const GeneratedRun& generated = runner_.Run(world, label.seed);
            if (options_.format == Format::Json) {
                json_.Write(out_, world, label, generated);
            } else {
                WriteTextReport(out_, world, label, generated, headers_);
            }
        }
    }

private:
    const Options& options_;
    ReportSeeds seeds_;
    bool headers_;
    std::ostream& out_;
    WorldRunner runner_;
    JsonLineWriter json_;
};

}  // namespace

int RunWorlds(const Options& options, std::uint64_t firstSeed, const OpenWorldList* worldList,
              std::ostream& out, std::ostream& err) {
    ReportWriter writer(options, firstSeed, out);
    int status = 0;
    if (const auto* world = std::get_if<World>(&options.worlds)) {
        writer.WriteRuns(*world);
    } else if (worldList != nullptr) {
        std::string line;
        std::uint64_t lineNumber = 0;
        while (out && std::getline(worldList->lines, line)) {
            ++lineNumber;
            const auto parsed = ParseWorldLine(line);
            if (const auto* world = std::get_if<World>(&parsed)) {
                writer.WriteRuns(*world);
            } else if (const auto* bad = std::get_if<BadLine>(&parsed)) {
                err << worldList->name << ':' << lineNumber << ": " << bad->reason << '\n';
                status = 1;
            }
        }
        if (worldList->lines.bad()) {
            err << "mindwell-cli: cannot read " << worldList->name << '\n';
            status = 1;
        }
    }
    out.flush();
    if (!out) {
        err << "mindwell-cli: cannot write the output\n";
        return 1;
    }
    return status;
}

}  // namespace mindwell::cli
