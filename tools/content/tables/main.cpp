/*
 * Reads every source into one Tables, then serialises each of its fields into a .bytes file of its
 * own under Data in the output folder.
 */
#include <fstream>

#include "content/common/step.h"
#include "content/tables/byte_writer.h"
#include "content/tables/sources.h"

namespace {

using namespace Content;

// The rules that the rows must keep are checked afterwards, on the bytes, by tools/content/check/tables.
void CompileTables(const Folders& folders) {
    Tables tables;
    ReadSources(folders.source / "tables", tables);
    std::filesystem::create_directories(folders.output / "Data");
    ForEachField(tables, [&](std::string_view name, const auto& table) {
        ByteWriter writer;
        writer.Write(table.DataList());
        const std::filesystem::path file = folders.output / "Data" / (Tables::FileName(name) + ".bytes");
        // Flushing here brings a failed write to light; left to the destructor, it would go
        // unreported.
        if (!(std::ofstream(file, std::ios::binary) << writer.Bytes() << std::flush))
            throw std::runtime_error("cannot write " + file.string());
    });
}

}  // namespace

int main(int argc, char** argv) { return RunStep(argc, argv, CompileTables); }
