#include "common/fatal_error.hpp"

namespace fd {

namespace {

std::string where(const std::string& file, const std::string& cause, int line,
                  const std::string& field) {
    std::string m = file;
    if (line > 0) m += " line " + std::to_string(line);
    if (!field.empty()) m += " (" + field + ")";
    m += ": " + cause;
    return m;
}

std::string compose(const std::string& routine, const std::string& file, const std::string& cause,
                    int line, const std::string& field) {
    return "fluxdesk: " + routine + ": " + where(file, cause, line, field);
}

}  // namespace

FatalIoError::FatalIoError(std::string routine, std::string file, std::string cause, int line,
                           std::string field)
    : std::runtime_error(compose(routine, file, cause, line, field)),
      routine_(std::move(routine)),
      file_(std::move(file)),
      cause_(std::move(cause)),
      line_(line),
      field_(std::move(field)) {}

std::string FatalIoError::detail() const { return where(file_, cause_, line_, field_); }

}  // namespace fd
