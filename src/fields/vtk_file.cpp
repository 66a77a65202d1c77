#include "fields/vtk_file.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "common/file_out.hpp"
#include "solver/node_velocity.hpp"

namespace fd {

namespace {

// Big-endian IEEE single, as the legacy binary format stores every value;
// NaN and Inf stay as they are.
void appendValue(std::string& out, float v) {
    const std::uint32_t b = std::bit_cast<std::uint32_t>(v);
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((b >> shift) & 0xFFu);
}

void coordinates(std::string& out, const char* axis, const Line& c, int n) {
    out += axis;
    out += "_COORDINATES " + std::to_string(n) + " float\n";
    for (int k = 1; k <= n; ++k) appendValue(out, c(k));
    out += '\n';
}

// One array of the FIELD block: a value per node.
template <class Value>
void scalars(std::string& out, const SolverState& s, const char* name, Value value) {
    out += name;
    out += " 1 " + std::to_string(s.grid.NI * s.grid.NJ) + " float\n";
    for (int j = 1; j <= s.grid.NJ; ++j)
        for (int i = 1; i <= s.grid.NI; ++i) appendValue(out, value(i, j));
    out += '\n';
}

void velocity(std::string& out, const SolverState& s) {
    out += "VECTORS velocity float\n";
    for (int j = 1; j <= s.grid.NJ; ++j)
        for (int i = 1; i <= s.grid.NI; ++i) {
            appendValue(out, uForExport(s, i, j));
            appendValue(out, vForExport(s, i, j));
            appendValue(out, 0.0f);
        }
    out += '\n';
}

float streamFunctionAt(const SolverState& s, int i, int j) {
    return s.fld.STRFN(std::clamp(i, 2, s.grid.NI - 1), std::clamp(j, 2, s.grid.NJ - 1));
}

}  // namespace

float uForExport(const SolverState& s, int i, int j) {
    if (i == 1) return s.fld.U(2, j);
    if (i == s.grid.NI) return s.fld.U(s.grid.NI, j);
    return uAtNode(s, i, j);
}

float vForExport(const SolverState& s, int i, int j) {
    if (j == 1) return s.fld.V(i, 2);
    if (j == s.grid.NJ) return s.fld.V(i, s.grid.NJ);
    return vAtNode(s, i, j);
}

void writeVtkFile(const SolverState& s, bool withStreamFunction, const std::string& path) {
    const int NI = s.grid.NI, NJ = s.grid.NJ;
    std::string out =
        "# vtk DataFile Version 3.0\n"
        "FLUXDESK THERMAL BACKWARD STEP PROBLEM, SI units\n"
        "BINARY\n"
        "DATASET RECTILINEAR_GRID\n";
    out += "DIMENSIONS " + std::to_string(NI) + " " + std::to_string(NJ) + " 1\n";
    coordinates(out, "X", s.grid.X, NI);
    coordinates(out, "Y", s.grid.Y, NJ);
    out += "Z_COORDINATES 1 float\n";
    appendValue(out, 0.0f);
    out += '\n';
    out += "POINT_DATA " + std::to_string(NI * NJ) + "\n";
    velocity(out, s);
    out += "FIELD FieldData " + std::to_string(withStreamFunction ? 7 : 6) + "\n";
    scalars(out, s, "U", [&](int i, int j) { return uForExport(s, i, j); });
    scalars(out, s, "V", [&](int i, int j) { return vForExport(s, i, j); });
    scalars(out, s, "P", [&](int i, int j) { return s.fld.P(i, j); });
    scalars(out, s, "T", [&](int i, int j) { return s.fld.T(i, j); });
    scalars(out, s, "DEN", [&](int i, int j) { return s.prop.DEN(i, j); });
    scalars(out, s, "VIS", [&](int i, int j) { return s.prop.VIS(i, j); });
    if (withStreamFunction)
        scalars(out, s, "STRFN", [&](int i, int j) { return streamFunctionAt(s, i, j); });

    FileOut file(path, "EXPORT");
    file.bytes(out);
    file.commit();
}

}  // namespace fd
