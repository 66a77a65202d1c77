#include "fields/field_files.hpp"

#include "fields/data_file.hpp"
#include "fields/saved_field.hpp"

namespace fd {

void DiskFieldFiles::OUTFIELD(const SolverState& s) { fd::OUTFIELD(s); }

void DiskFieldFiles::writeData(const SolverState& s, DataKind kind, const std::string& path) {
    writeDataFile(s, kind, path);
}

}  // namespace fd
