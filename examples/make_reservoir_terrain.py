#!/usr/bin/python3
"""Writes reservoir_terrain.tif: a small terrain model of a reservoir basin to try the terrain
curve on, and reservoir_boundary.geojson, a polygon around the basin upstream of the dam. 60 x 40 cells of 5 m in WGS 84 / UTM zone 33N, elevations in metres rounded to the
centimetre, a valley that falls towards a dam on its east side, and nodata (-9999) beyond the
survey's edge in the north-west corner. Run it again to make the same file."""
import math
import sys

import numpy as np
from osgeo import gdal, osr

WIDTH, HEIGHT, CELL = 60, 40, 5.0
ORIGIN_X, ORIGIN_Y = 512000.0, 4650000.0
NODATA = -9999.0


def elevation(column, row):
    x = (column + 0.5) / WIDTH   # 0 west .. 1 east
    y = (row + 0.5) / HEIGHT     # 0 north .. 1 south
    # The valley floor falls from 412 m in the west to 400 m at the dam; the sides rise with the
    # square of the distance from its winding axis, and a dam of 425 m closes it in the east.
    axis = 0.5 + 0.12 * math.sin(x * math.pi * 1.5)
    floor = 412.0 - 12.0 * x
    side = 60.0 * (y - axis) ** 2 + 2.0 * math.sin(column * 0.7) * math.cos(row * 0.5) ** 2
    z = floor + side
    if column >= WIDTH - 3:
        z = max(z, 425.0)
    return round(z, 2)


BOUNDARY = [(512010.0, 4649985.0), (512200.0, 4649990.0), (512280.0, 4649960.0),
            (512280.0, 4649830.0), (512120.0, 4649815.0), (512015.0, 4649840.0)]


def write_boundary(path):
    ring = ",".join(f"[{x:.1f},{y:.1f}]" for x, y in BOUNDARY + BOUNDARY[:1])
    with open(path, "w", encoding="utf-8") as file:
        file.write('{"type":"FeatureCollection","name":"reservoir_boundary",'
                   '"crs":{"type":"name","properties":{"name":"urn:ogc:def:crs:EPSG::32633"}},'
                   '"features":[{"type":"Feature","properties":{"name":"basin"},'
                   f'"geometry":{{"type":"Polygon","coordinates":[[{ring}]]}}}}]}}\n')


def main(path):
    cells = np.array([[elevation(c, r) for c in range(WIDTH)] for r in range(HEIGHT)],
                     dtype=np.float32)
    for row in range(HEIGHT):
        for column in range(WIDTH):
            if column + 2 * row < 12:
                cells[row, column] = NODATA
    driver = gdal.GetDriverByName("GTiff")
    raster = driver.Create(path, WIDTH, HEIGHT, 1, gdal.GDT_Float32,
                           ["COMPRESS=DEFLATE", "PREDICTOR=3"])
    raster.SetGeoTransform((ORIGIN_X, CELL, 0.0, ORIGIN_Y, 0.0, -CELL))
    crs = osr.SpatialReference()
    crs.ImportFromEPSG(32633)
    raster.SetProjection(crs.ExportToWkt())
    band = raster.GetRasterBand(1)
    band.SetNoDataValue(NODATA)
    band.WriteArray(cells)
    raster = None


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "reservoir_terrain.tif")
    write_boundary(sys.argv[2] if len(sys.argv) > 2 else "reservoir_boundary.geojson")
