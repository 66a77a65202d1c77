// The geometry of a filled contour plot on a figure page: each cell of
// nodes (I, J)..(I+1, J+1) inside the window is cut into four triangles
// about its centre (the mean of its corners, as the classic plot settles a
// saddle), each triangle cut into the bands it spans with values linear
// along its edges. Band k (between edges k and k+1) collects its pieces in
// one path, so the bands tile every cell exactly once; the iso-lines of the
// levels are the pieces' shared borders; a node on a level counts as above
// it, so a level that nodes along a wall hold runs along the wall. Cells with a non-finite corner or
// no area are left out.
#pragma once

#include <vector>

#include "plots/duct_field.hpp"
#include "plots/figure_frame.hpp"

namespace fd {

struct ContourGeometry {
    std::vector<PlotPath> bands;  // one per band, filled, in page points
    PlotPath lines;               // the iso-lines of the levels, one segment per sub-path
    bool skipped = false;         // a cell was left out for a non-finite value
};

// edges: ascending (sorted here when they are not), at least two; values below the first or above the last
// edge fall into the first or last band. lineLevels: where iso-lines go.
ContourGeometry contourGeometry(const DuctField& f, const FigureFrame& frame,
                                const std::vector<double>& edges,
                                const std::vector<double>& lineLevels);

// Iso-lines of a field drawn over no bands of it (the streamlines): in each
// cell one straight segment from edge to edge per crossing of a level
// (marching squares, a saddle parted by the cell's mean), so a line bends
// only on the grid's lines; a node on a level counts as above it. One
// segment per sub-path, in page points; cells with a non-finite corner are
// left out.
PlotPath isoLines(const DuctField& f, const FigureFrame& frame, const std::vector<double>& levels);

// The area of a path's sub-paths (page points squared), each taken as a
// closed polygon.
double pathArea(const PlotPath& p);

}  // namespace fd
