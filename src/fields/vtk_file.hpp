// The fields as a legacy-format VTK file for ParaView and VTK, in the
// format's binary form (big-endian floats, so NaN and Inf of a diverged
// solve survive, which VTK's ASCII reader refuses; LF line ends): a rectilinear grid of all NI x NJ
// scalar nodes at X(I), Y(J) (metres, boundary nodes included) with point
// data, I fastest: the vector "velocity" (m/s) and, in one FIELD block
// (which VTK's readers read whole, where of several SCALARS they keep only
// the first), the one-component arrays
//   U, V: the components of velocity, the velocity at the node as the
//     vector plot and the data files interpolate it between the two faces
//     of the cell;
//     a boundary node has only one face inside the grid and takes that
//     face's value (U(2,J) at I = 1, U(NI,J) at I = NI, V(I,2) at J = 1,
//     V(I,NJ) at J = NJ);
//   P, T, DEN, VIS as stored;
//   STRFN (when asked for): the stream function as the streamline plot
//     holds it, STRFN(I,J) at node (I,J) for I = 2..NI-1, J = 2..NJ-1; a
//     boundary node takes the value of its nearest interior node.
#pragma once

#include <string>

#include "solver/state.hpp"

namespace fd {

// The node velocity of the file at any node 1..NI x 1..NJ.
float uForExport(const SolverState& s, int i, int j);
float vForExport(const SolverState& s, int i, int j);

// The whole file; FatalIoError("EXPORT", path, why) when it cannot be
// written. Written through a temporary file renamed over the target.
void writeVtkFile(const SolverState& s, bool withStreamFunction, const std::string& path);

}  // namespace fd
