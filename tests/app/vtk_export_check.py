"""Reads a fluxdesk --export file with VTK's own legacy reader and compares
it with the variable data files of the same solve.

usage: vtk_export_check.py FILE.vtk NI NJ BASE   (BASE.VEL, BASE.PRS, BASE.TMP)
Prints what differs and exits 1, or exits 0 when everything matches.
"""
import math
import sys

from vtkmodules.vtkIOLegacy import vtkRectilinearGridReader

path, ni, nj, base = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
reader = vtkRectilinearGridReader()
reader.SetFileName(path)
reader.Update()
grid = reader.GetOutput()
failures = []


def check(what, ok):
    if not ok:
        failures.append(what)


check("dimensions %s" % (grid.GetDimensions(),), grid.GetDimensions() == (ni, nj, 1))
check("point count %d" % grid.GetNumberOfPoints(), grid.GetNumberOfPoints() == ni * nj)
data = grid.GetPointData()
names = [data.GetArrayName(k) for k in range(data.GetNumberOfArrays())]
check("array names %s" % names, names == ["velocity", "U", "V", "P", "T", "DEN", "VIS", "STRFN"])
check("velocity is the vector field", data.GetVectors() is not None and data.GetVectors().GetName() == "velocity")
if failures:
    print("\n".join(failures))
    sys.exit(1)


def close(a, b):
    # The data files hold six significant digits.
    return math.isclose(a, b, rel_tol=1e-5, abs_tol=1e-12)


def records(ext):
    with open(base + ext) as f:
        return [[float(v) for v in line.split()] for line in f]


# Interior nodes, J outer and I inner, as the data files list them.
nodes = [(i, j) for j in range(2, nj) for i in range(2, ni)]
xs, ys = grid.GetXCoordinates(), grid.GetYCoordinates()
velocity = data.GetArray("velocity")
columns = {".VEL": ["U", "V"], ".PRS": ["P"], ".TMP": ["T"]}
for ext, arrays in columns.items():
    rows = records(ext)
    check("%s has %d records" % (ext, len(rows)), len(rows) == len(nodes))
    for (i, j), row in zip(nodes, rows):
        k = (i - 1) + (j - 1) * ni
        check("x of node %d,%d" % (i, j), close(xs.GetValue(i - 1), row[0]))
        check("y of node %d,%d" % (i, j), close(ys.GetValue(j - 1), row[1]))
        for name, value in zip(arrays, row[2:]):
            check("%s at %d,%d: %g against %g" % (name, i, j, data.GetArray(name).GetValue(k), value),
                  close(data.GetArray(name).GetValue(k), value))
        if ext == ".VEL":
            u, v, w = velocity.GetTuple3(k)
            check("velocity at %d,%d" % (i, j), close(u, row[2]) and close(v, row[3]) and w == 0)

if failures:
    print("%d differences, the first ones:" % len(failures))
    print("\n".join(failures[:10]))
    sys.exit(1)
print("VTK file matches: %d points, %d arrays" % (grid.GetNumberOfPoints(), len(names)))
