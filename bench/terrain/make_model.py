#!/usr/bin/python3
"""Writes the benchmark's terrain model: 4,000 x 4,000 float32 cells of 1 m (64 MB, a plain
striped GeoTIFF as gdal_translate writes by default) in WGS 84 / UTM zone 33N, spanning 50 m of
elevation: a basin from 100 m at its deepest to 150 m at its rim, with some relief, and a band
of nodata along one edge."""
import sys

import numpy as np
from osgeo import gdal, osr

SIZE = 4000


def main(path):
    y, x = np.mgrid[0:SIZE, 0:SIZE].astype(np.float32)
    u = (x + 0.5) / SIZE - 0.5
    v = (y + 0.5) / SIZE - 0.45
    depth = np.clip(1.0 - (u * u + 1.6 * v * v) * 4.0, 0.0, 1.0) ** 0.7
    relief = 0.02 * np.sin(x / 37.0) * np.cos(y / 53.0)
    cells = (150.0 - 50.0 * np.clip(depth + relief, 0.0, 1.0)).astype(np.float32)
    cells[:, :25] = -9999.0
    raster = gdal.GetDriverByName("GTiff").Create(path, SIZE, SIZE, 1, gdal.GDT_Float32)
    raster.SetGeoTransform((500000.0, 1.0, 0.0, 4100000.0, 0.0, -1.0))
    crs = osr.SpatialReference()
    crs.ImportFromEPSG(32633)
    raster.SetProjection(crs.ExportToWkt())
    band = raster.GetRasterBand(1)
    band.SetNoDataValue(-9999.0)
    band.WriteArray(cells)
    raster = None


if __name__ == "__main__":
    main(sys.argv[1])
