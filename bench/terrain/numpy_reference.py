#!/usr/bin/python3
"""The plain reference: read the band with GDAL into numpy, then one masked sum per level (the
flooded cells' count and their depths below the level) every 0.1 m from the lowest cell to the
highest. Prints the seconds it took and the volume at the top, to compare with the curve."""
import sys
import time

import numpy as np
from osgeo import gdal

start = time.perf_counter()
raster = gdal.Open(sys.argv[1])
band = raster.GetRasterBand(1)
cells = band.ReadAsArray().astype(np.float64)
nodata = band.GetNoDataValue()
transform = raster.GetGeoTransform()
cell_area = abs(transform[1] * transform[5])
z = cells[cells != nodata]
lowest, highest = z.min(), z.max()
levels = lowest + 0.1 * np.arange(int(np.ceil((highest - lowest) / 0.1 - 1e-9)))
levels = np.append(levels, highest)
volume = 0.0
for level in levels:
    flooded = z < level
    area = flooded.sum() * cell_area
    volume = (level - z[flooded]).sum() * cell_area
print(f"{time.perf_counter() - start:.3f} {volume:.1f} {len(levels)}")
