#!/usr/bin/env node
// Renders the world map pictures: five styles, each as four 2048 x 1024 JPEG tiles of one
// 4096 x 2048 equirectangular world centred on Greenwich (tile 0 top-left, 1 bottom-left,
// 2 top-right, 3 bottom-right quarter), and a 268 x 144 preview of each style for the options
// screen. Pixel (x, y) of the whole world covers longitude -180 + x * 360 / 4096 eastward and
// latitude 90 - y * 180 / 2048 southward: the projection that places the cities in city.dat.
//
// Styles: 0 the operations room (navy political map, cyan coasts), 1 night satellite (the Blue
// Marble in moonlight with city lights), 2 blueprint, 3 shaded relief, 4 vintage chart at night.
// All stay dark under the white route lines and the white and cyan city names.
//
// Needs (made with these versions; the script warns when others are found):
//   npm   world-atlas 2.0.2     Natural Earth 1:10m countries and land (public domain), package ISC
//   npm   topojson-client 3.1.0  reads the topology, package ISC
//   apt   marble-qt-data 4:22.12.3-1  NASA's Blue Marble and Earth at night pictures, the Natural
//         Earth elevation and depth raster, the World Data Bank II lakes (all public domain)
//   apt   librsvg2-bin 2.54.7 (rsvg-convert), imagemagick 6.9.11 (convert), Node.js 20
//
//   npm install --prefix /tmp/map-npm world-atlas@2.0.2 topojson-client@3.1.0
//   apt-get install marble-qt-data librsvg2-bin imagemagick
//   node tools/map/render.js --modules /tmp/map-npm/node_modules [--force] [--sheets DIR]
//
// The pictures are committed; this script runs only when someone remakes them. It records the
// hash of everything it read in tools/map/stamp.txt and does nothing while neither its inputs nor
// its outputs changed (--force renders anyway); a full render takes under a minute. --sheets DIR
// writes contact sheets of the committed pictures: every style whole with the cities of city.dat
// on it and the five previews (styles.png), the opening view at map scale 0.625 as the game samples
// it, with route lines (opening-N.png), and views at map scale 8 of Europe, the Caribbean, Japan
// and Indonesia with the cities' dots and names (REGION-N.png), to check that cities lie on their
// coasts and that lines and names read well.
//
// Everything is drawn on a canvas 64 pixels wider than the world on each side, filled by wrapping,
// so that lines, glows and shading cross the date line unbroken and the picture's right edge joins
// its left edge.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const crypto = require('crypto');
const {spawn, execFileSync} = require('child_process');

const HERE = __dirname;
const ROOT = path.resolve(HERE, '..', '..');
const OUT = path.join(ROOT, 'resources', 'Image', 'Map');
const STAMP = path.join(HERE, 'stamp.txt');
const CITIES = path.join(ROOT, 'resources', 'Data', 'city.dat');
const USED = {'world-atlas': '2.0.2', 'topojson-client': '3.1.0'};
const CONVERT = '/usr/bin/convert';
const JOBS = 3;

const W = 4096;
const H = 2048;
const PAD = 64;
const PW = W + 2 * PAD;
const STYLES = 5;
const TILE_QUALITY = 85;

function fail(message) {
  console.error('render.js: ' + message);
  process.exit(1);
}

function argument(name) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : undefined;
}

function loadPackage(modules, name) {
  let dir = modules && path.join(modules, name);
  if (!dir) {
    try {
      dir = path.dirname(require.resolve(name + '/package.json'));
    } catch {
      fail(`cannot find ${name}; install it outside the repository and pass --modules DIR/node_modules`);
    }
  }
  if (!fs.existsSync(path.join(dir, 'package.json'))) fail(`no ${name} in ${modules}`);
  const version = JSON.parse(fs.readFileSync(path.join(dir, 'package.json'), 'utf8')).version;
  if (version !== USED[name]) console.warn(`warning: ${name} ${version} found, the maps were made with ${USED[name]}`);
  return dir;
}

// ---------------------------------------------------------------------------------------------
// Sources

const MARBLE = argument('--marble') || '/usr/share/marble/data';
const SOURCES = {
  blueMarble: 'maps/earth/bluemarble/bluemarble.jpg',
  nightLights: 'maps/earth/citylights/citylights.jpg',
  lakes: 'mwdbii/PLAKE.PNT',
  lakeIslands: 'mwdbii/PLAKEISLAND.PNT',
};
// The elevation and depth raster at its third level: 8 x 4 tiles of 675 pixels, named row_column.
const RELIEF_TILES = [];
for (let row = 0; row < 4; row++) {
  for (let col = 0; col < 8; col++) {
    const r = String(row).padStart(6, '0');
    RELIEF_TILES.push(`maps/earth/srtm/2/${r}/${r}_${String(col).padStart(6, '0')}.jpg`);
  }
}

function sourcePath(relative) {
  const file = path.join(MARBLE, relative);
  if (!fs.existsSync(file)) fail(`missing ${file}; install Debian's marble-qt-data (or pass --marble DIR)`);
  return file;
}

// ---------------------------------------------------------------------------------------------
// Projection and geometry. Coordinates are pixels of the whole world picture.

const X = (lon) => (lon + 180) / 360 * W;
const Y = (lat) => (90 - lat) / 180 * H;
const onDateLine = (lon) => Math.abs(Math.abs(lon) - 180) < 1e-6;

// A ring or line in longitudes that stay continuous across the date line (the data cut there,
// and the quantised topology writes some points of the cut as -180 and others as 180).
function unwrap(coordinates) {
  const points = [];
  let offset = 0;
  let previous;
  for (const [lon, lat] of coordinates) {
    if (previous !== undefined) {
      if (lon - previous > 180) offset -= 360;
      else if (lon - previous < -180) offset += 360;
    }
    previous = lon;
    points.push({x: X(lon + offset), y: Y(lat), cut: onDateLine(lon)});
  }
  return points;
}

function ringArea(points) {
  let a = 0;
  for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
    a += points[j].x * points[i].y - points[i].x * points[j].y;
  }
  return Math.abs(a) / 2;
}

// A ring that goes once round the world (Antarctica's) is closed along the pole's edge.
function closeAroundPole(points) {
  if (Math.abs(points[points.length - 1].x - points[0].x) < W / 2) return points;
  const south = points.reduce((sum, p) => sum + p.y, 0) / points.length > H / 2;
  const edge = south ? H + 4 : -4;
  return [...points, {x: points[points.length - 1].x, y: edge}, {x: points[0].x, y: edge}];
}

// The coast of a ring is the ring without its cut along the date line and without the pole edge.
function coastRuns(points) {
  const runs = [];
  let run = [points[0]];
  for (let i = 1; i < points.length; i++) {
    const a = points[i - 1];
    const b = points[i];
    if (a.cut && b.cut) {
      if (run.length > 1) runs.push(run);
      run = [b];
    } else {
      run.push(b);
    }
  }
  if (run.length > 1) runs.push(run);
  return runs;
}

const num = (v) => String(Math.round(v * 20) / 20);
// Path numbers in twentieths of a pixel, written short: relative moves, no leading zeros.
const short = (q) => String(q / 20).replace(/^(-?)0\./, '$1.');

// Path data for the copies of each shape that touch the padded canvas (shifted by a world width),
// in pieces of about a megabyte: the SVG reader refuses attributes and documents above ten. A
// shape is a line or ring of points, or a polygon (its rings, kept in one piece so that holes
// stay holes). Points closer than a quarter pixel to the last one kept are left out.
function pathData(shapes, closed) {
  const pieces = [];
  let d = '';
  for (const shape of shapes) {
    const rings = Array.isArray(shape[0]) ? shape : [shape];
    let minX = Infinity;
    let maxX = -Infinity;
    for (const p of rings[0]) {
      minX = Math.min(minX, p.x);
      maxX = Math.max(maxX, p.x);
    }
    for (const shift of [-W, 0, W]) {
      if (maxX + shift < -PAD || minX + shift > W + PAD) continue;
      for (const points of rings) {
        let qx = Math.round((points[0].x + shift) * 20);
        let qy = Math.round(points[0].y * 20);
        d += `M${short(qx)} ${short(qy)}`;
        let moves = '';
        for (let i = 1; i < points.length; i++) {
          const x = Math.round((points[i].x + shift) * 20);
          const y = Math.round(points[i].y * 20);
          const lastPoint = i === points.length - 1;
          if ((x - qx) ** 2 + (y - qy) ** 2 < (lastPoint ? 1 : 25)) continue;
          moves += (moves ? ' ' : 'l') + short(x - qx) + ' ' + short(y - qy);
          qx = x;
          qy = y;
        }
        d += moves.replace(/ -/g, '-') + (closed ? 'Z' : '');
      }
    }
    if (d.length > 1e6) {
      pieces.push(d);
      d = '';
    }
  }
  if (d) pieces.push(d);
  return pieces;
}

// World Data Bank II point files: records of three little-endian 16-bit numbers (a code, the
// latitude and the longitude in minutes of arc); a code of 1000 or more starts a new shape.
function readPointFile(file) {
  const bytes = fs.readFileSync(file);
  const shapes = [];
  for (let i = 0; i + 6 <= bytes.length; i += 6) {
    const code = bytes.readInt16LE(i);
    const point = [bytes.readInt16LE(i + 4) / 60, bytes.readInt16LE(i + 2) / 60];
    if (code >= 1000 || !shapes.length) shapes.push([]);
    shapes[shapes.length - 1].push(point);
  }
  return shapes;
}

// Lakes drawn at their extent of decades ago, which has since shrunk to a fraction.
const DRIED_LAKES = [
  {name: 'Aral Sea', lon: [58, 62], lat: [43, 47]},
  {name: 'Lake Chad', lon: [13, 15.5], lat: [12, 14.5]},
];
const MIN_LAKE_AREA = 15;   // square pixels: smaller lakes would be blots of shore line
const MIN_ISLAND_AREA = 5;  // islands smaller than this are drawn a little larger, so they show

function loadGeometry(modules) {
  const topojson = require(path.join(modules.topojson, 'dist', 'topojson-client.js'));
  const topology = JSON.parse(fs.readFileSync(path.join(modules.atlas, 'countries-10m.json'), 'utf8'));

  const land = [];
  const small = [];
  const coast = [];
  for (const polygon of topojson.feature(topology, topology.objects.land).features[0].geometry.coordinates) {
    const rings = polygon.map((ring) => {
      const points = unwrap(ring);
      coast.push(...coastRuns(points));
      return closeAroundPole(points);
    });
    land.push(rings);
    if (ringArea(rings[0]) < MIN_ISLAND_AREA) small.push(rings[0]);
  }

  const lakes = [];
  for (const shape of readPointFile(sourcePath(SOURCES.lakes))) {
    const [lon, lat] = shape[0];
    if (DRIED_LAKES.some((d) => lon >= d.lon[0] && lon <= d.lon[1] && lat >= d.lat[0] && lat <= d.lat[1])) continue;
    const points = unwrap(shape);
    if (ringArea(points) < MIN_LAKE_AREA) continue;
    lakes.push(points);
    coast.push(points);
  }
  const lakeIslands = readPointFile(sourcePath(SOURCES.lakeIslands)).map(unwrap).filter((p) => ringArea(p) >= MIN_LAKE_AREA);

  const borders = topojson.mesh(topology, topology.objects.countries, (a, b) => a !== b);
  const borderLines = borders.coordinates.map(unwrap);

  // Country fills for the political style: neighbours never share a tone (greedy colouring in a
  // fixed order; five tones are always enough for this map).
  const countries = topology.objects.countries.geometries;
  const neighbours = topojson.neighbors(countries);
  const tone = new Array(countries.length).fill(-1);
  const order = countries.map((_, i) => i).sort((a, b) => neighbours[b].length - neighbours[a].length || a - b);
  for (const i of order) {
    const taken = new Set(neighbours[i].map((j) => tone[j]));
    if (taken.size >= 5 && [0, 1, 2, 3, 4].every((t) => taken.has(t))) fail('five tones are not enough for the countries');
    let t = i % 4;
    while (taken.has(t)) t = (t + 1) % 5;
    tone[i] = t;
  }
  const countryShapes = [[], [], [], [], []];
  topojson.feature(topology, topology.objects.countries).features.forEach((feature, i) => {
    const polygons = feature.geometry.type === 'Polygon' ? [feature.geometry.coordinates] : feature.geometry.coordinates;
    for (const polygon of polygons) countryShapes[tone[i]].push(polygon.map((ring) => closeAroundPole(unwrap(ring))));
  });

  return {land, small, coast, lakes, lakeIslands, borderLines, countryShapes};
}

// ---------------------------------------------------------------------------------------------
// Vector layers, drawn by rsvg-convert over black: masks in white, the country tones in colour.

function graticule(step) {
  const lines = [];
  for (let lon = -180; lon <= 180; lon += step) lines.push([{x: X(lon), y: -4}, {x: X(lon), y: H + 4}]);
  for (let lat = -90 + step; lat < 90; lat += step) lines.push([{x: -PAD - 4, y: Y(lat)}, {x: W + PAD + 4, y: Y(lat)}]);
  return `<path fill="none" stroke="#fff" stroke-width="0.8" d="${lines.map((l) => `M${num(l[0].x)} ${num(l[0].y)}L${num(l[1].x)} ${num(l[1].y)}`).join('')}"/>`;
}

function svgLayers(g) {
  const land = pathData(g.land, true);
  const lakes = pathData(g.lakes, true);
  const lakeIslands = pathData(g.lakeIslands, true);
  const coast = pathData(g.coast, false);
  const borders = pathData(g.borderLines, false);
  const small = pathData(g.small, true);
  const paths = (pieces, attributes) => pieces.map((d) => `<path ${attributes} d="${d}"/>\n`).join('');
  const landShape = (fill) => paths(land, `fill-rule="evenodd" fill="${fill}"`) +
      paths(small, `fill="${fill}" stroke="${fill}" stroke-width="1.6" stroke-linejoin="round"`);
  const lakeShape = (fill) => paths(lakes, `fill="${fill}"`);
  const islandShape = (fill) => paths(lakeIslands, `fill="${fill}"`);
  const stroke = (pieces, width, colour = '#fff', extra = '') => paths(pieces,
      `fill="none" stroke="${colour}" stroke-width="${width}" stroke-linejoin="round" stroke-linecap="round" ${extra}`);

  // Rings on the water at given distances from the shore: wide strokes painted from the widest
  // down, alternately lit and dark, then the land over them.
  const ripples = (distances, levels) => {
    let s = '<defs>' + coast.map((d, i) => `<path id="coast${i}" d="${d}"/>\n`).join('') + '</defs>';
    const ring = (width, colour) => coast.map((_, i) => `<use xlink:href="#coast${i}" fill="none" ` +
        `stroke="${colour}" stroke-width="${width}" stroke-linejoin="round" stroke-linecap="round"/>`).join('');
    for (let i = distances.length - 1; i >= 0; i--) {
      const v = Math.round(levels[i] * 255);
      s += ring(2 * distances[i] + 0.7, `rgb(${v},${v},${v})`) + ring(2 * distances[i] - 0.7, '#000');
    }
    return s + landShape('#000') + lakeShape('#000');
  };

  const tones = ['#14304a', '#17354f', '#1a3a55', '#1d3f5b', '#204461'];
  const countries = tones.map((t, i) => paths(pathData(g.countryShapes[i], true), `fill-rule="evenodd" fill="${t}" stroke="${t}" stroke-width="0.6"`)).join('');

  return {
    land: landShape('#fff') + lakeShape('#000') + islandShape('#fff'),
    lakes: lakeShape('#fff'),
    coast: stroke(coast, 1.0),
    coastWide: stroke(coast, 2.6),
    borders: stroke(borders, 0.7),
    bordersDashed: stroke(borders, 0.8, '#fff', 'stroke-dasharray="3 2.5"'),
    bordersDotted: stroke(borders, 0.9, '#fff', 'stroke-dasharray="0.1 2.6"'),
    grid15: graticule(15),
    grid5: graticule(5),
    ripples: ripples([3, 6, 9.5], [1, 0.6, 0.32]),
    countries: countries,
  };
}

// Every layer is drawn over black: masks are its grey (white where set), pictures its colours.
function svgDocument(body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${PW}" height="${H}" viewBox="${-PAD} 0 ${PW} ${H}">` +
      `<rect x="${-PAD}" y="0" width="${PW}" height="${H}" fill="#000"/>${body}</svg>`;
}

// ---------------------------------------------------------------------------------------------
// Pictures in memory: planes of 0..1 values on the padded canvas.

class Picture {
  constructor(width = PW, height = H) {
    this.width = width;
    this.height = height;
    this.r = new Float32Array(width * height);
    this.g = new Float32Array(width * height);
    this.b = new Float32Array(width * height);
  }
  fill(c) {
    this.r.fill(c[0]);
    this.g.fill(c[1]);
    this.b.fill(c[2]);
    return this;
  }
  // Paints colour c (or a picture, pixel by pixel) where mask is set, at the given opacity.
  paint(mask, c, opacity = 1) {
    const picture = c instanceof Picture;
    for (let i = 0; i < this.r.length; i++) {
      const a = (mask ? mask[i] : 1) * opacity;
      if (a <= 0) continue;
      this.r[i] += ((picture ? c.r[i] : c[0]) - this.r[i]) * a;
      this.g[i] += ((picture ? c.g[i] : c[1]) - this.g[i]) * a;
      this.b[i] += ((picture ? c.b[i] : c[2]) - this.b[i]) * a;
    }
    return this;
  }
  // Adds light: colour c times the mask, the sum kept below white (screen blending).
  screen(mask, c, opacity = 1) {
    for (let i = 0; i < this.r.length; i++) {
      const a = mask[i] * opacity;
      if (a <= 0) continue;
      this.r[i] = 1 - (1 - this.r[i]) * (1 - c[0] * a);
      this.g[i] = 1 - (1 - this.g[i]) * (1 - c[1] * a);
      this.b[i] = 1 - (1 - this.b[i]) * (1 - c[2] * a);
    }
    return this;
  }
  multiply(factor, where) {
    for (let i = 0; i < this.r.length; i++) {
      const a = where ? where[i] : 1;
      const f = 1 + (factor[i] - 1) * a;
      this.r[i] *= f;
      this.g[i] *= f;
      this.b[i] *= f;
    }
    return this;
  }
}

const hex = (s) => [1, 3, 5].map((i) => parseInt(s.slice(i, i + 2), 16) / 255);
const clamp01 = (v) => (v < 0 ? 0 : v > 1 ? 1 : v);
const smooth = (e0, e1, v) => {
  const t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
};

// Colour ramp: stops [[value, '#rrggbb'], ...] in rising order.
function ramp(stops) {
  const s = stops.map(([v, c]) => [v, hex(c)]);
  return (v) => {
    if (v <= s[0][0]) return s[0][1];
    for (let i = 1; i < s.length; i++) {
      if (v <= s[i][0]) {
        const t = (v - s[i - 1][0]) / (s[i][0] - s[i - 1][0]);
        return [0, 1, 2].map((k) => s[i - 1][1][k] + (s[i][1][k] - s[i - 1][1][k]) * t);
      }
    }
    return s[s.length - 1][1];
  };
}

function rampPicture(values, colourOf, where) {
  const p = new Picture();
  for (let i = 0; i < values.length; i++) {
    if (where && where[i] <= 0) continue;
    const c = colourOf(values[i]);
    p.r[i] = c[0];
    p.g[i] = c[1];
    p.b[i] = c[2];
  }
  return p;
}

// Three box blurs in a row come close to a Gaussian of the given radius.
function blur(plane, radius, width = PW, height = H) {
  const r = Math.max(1, Math.round(radius / Math.sqrt(3)));
  let a = Float32Array.from(plane);
  let b = new Float32Array(a.length);
  for (let pass = 0; pass < 3; pass++) {
    boxBlurRows(a, b, r, width, height);
    boxBlurColumns(b, a, r, width, height);
  }
  return a;
}

function boxBlurRows(src, dst, r, width, height) {
  const n = 2 * r + 1;
  for (let y = 0; y < height; y++) {
    const row = y * width;
    let sum = 0;
    for (let k = -r; k <= r; k++) sum += src[row + Math.min(width - 1, Math.max(0, k))];
    for (let x = 0; x < width; x++) {
      dst[row + x] = sum / n;
      sum += src[row + Math.min(width - 1, x + r + 1)] - src[row + Math.max(0, x - r)];
    }
  }
}

function boxBlurColumns(src, dst, r, width, height) {
  const n = 2 * r + 1;
  for (let x = 0; x < width; x++) {
    let sum = 0;
    for (let k = -r; k <= r; k++) sum += src[Math.min(height - 1, Math.max(0, k)) * width + x];
    for (let y = 0; y < height; y++) {
      dst[y * width + x] = sum / n;
      sum += src[Math.min(height - 1, y + r + 1) * width + x] - src[Math.max(0, y - r) * width + x];
    }
  }
}

// The world picture (W x H planes) laid on the padded canvas, wrapped at both sides.
function padded(plane) {
  const out = new Float32Array(PW * H);
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < PW; x++) out[y * PW + x] = plane[y * W + ((x - PAD + W) % W)];
  }
  return out;
}

// Light from the north-west, 45 degrees up, on a height field of 0..1 values; east-west pixels
// narrow towards the poles. Returns a factor around 1 (flat ground).
function hillShade(height, exaggeration) {
  const shade = new Float32Array(PW * H);
  // Towards the light, in east, north and up: north-west, 45 degrees up.
  const lx = -0.5;
  const ly = 0.5;
  const lz = Math.SQRT1_2;
  for (let y = 1; y < H - 1; y++) {
    const lat = 90 - (y + 0.5) * 180 / H;
    const stretch = 1 / Math.max(0.2, Math.cos(lat * Math.PI / 180));
    for (let x = 1; x < PW - 1; x++) {
      const i = y * PW + x;
      // Rise towards the east and towards the north (the row above); the normal is (-dx, -dy, 1).
      const dx = (height[i + 1] - height[i - 1]) * exaggeration * stretch;
      const dy = (height[i - PW] - height[i + PW]) * exaggeration;
      const len = Math.sqrt(dx * dx + dy * dy + 1);
      const lit = (-dx * lx - dy * ly + lz) / len;
      shade[i] = lit / lz;
    }
  }
  for (let x = 0; x < PW; x++) {
    shade[x] = shade[PW + x];
    shade[(H - 1) * PW + x] = shade[(H - 2) * PW + x];
  }
  for (let y = 0; y < H; y++) {
    shade[y * PW] = shade[y * PW + 1];
    shade[y * PW + PW - 1] = shade[y * PW + PW - 2];
  }
  return shade;
}

// Smooth noise for paper texture: hashed lattice values, bilinear between them; the lattice
// wraps with the world so the texture crosses the date line unbroken.
function paperNoise(cell, seed) {
  const cellsX = Math.round(W / cell);
  const cellsY = Math.ceil(H / cell) + 1;
  const lattice = new Float32Array(cellsX * cellsY);
  let s = seed >>> 0;
  for (let i = 0; i < lattice.length; i++) {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    lattice[i] = s / 4294967296;
  }
  const out = new Float32Array(PW * H);
  const step = W / cellsX;
  for (let y = 0; y < H; y++) {
    const fy = y / step;
    const y0 = Math.floor(fy);
    const ty = fy - y0;
    for (let x = 0; x < PW; x++) {
      const fx = ((x - PAD + W) % W) / step;
      const x0 = Math.floor(fx);
      const tx = fx - x0;
      const x1 = (x0 + 1) % cellsX;
      const v00 = lattice[y0 * cellsX + x0];
      const v10 = lattice[y0 * cellsX + x1];
      const v01 = lattice[(y0 + 1) * cellsX + x0];
      const v11 = lattice[(y0 + 1) * cellsX + x1];
      const sx = tx * tx * (3 - 2 * tx);
      const sy = ty * ty * (3 - 2 * ty);
      out[y * PW + x] = (v00 + (v10 - v00) * sx) * (1 - sy) + (v01 + (v11 - v01) * sx) * sy;
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Files and programs

function run(program, args, input) {
  return new Promise((resolve, reject) => {
    const child = spawn(program, args, {stdio: ['pipe', 'pipe', 'pipe']});
    const out = [];
    const err = [];
    child.stdout.on('data', (d) => out.push(d));
    child.stderr.on('data', (d) => err.push(d));
    child.on('error', (e) => reject(new Error(`${program}: ${e.message}`)));
    child.on('close', (code) => {
      if (code === 0) resolve(Buffer.concat(out));
      else reject(new Error(`${program} ${args.join(' ')}: ${Buffer.concat(err).toString().trim()}`));
    });
    child.stdin.on('error', () => {});
    child.stdin.end(input || null);
  });
}

// Runs the tasks (functions returning promises) with at most JOBS at a time.
async function inParallel(tasks) {
  const results = new Array(tasks.length);
  let next = 0;
  const worker = async () => {
    while (next < tasks.length) {
      const i = next++;
      results[i] = await tasks[i]();
    }
  };
  await Promise.all(Array.from({length: Math.min(JOBS, tasks.length)}, worker));
  return results;
}

// 8-bit RGB or RGBA PNG as written by rsvg-convert, non-interlaced; returns RGBA.
function decodePng(bytes) {
  let pos = 8;
  let width = 0;
  let height = 0;
  let channels = 4;
  const data = [];
  while (pos < bytes.length) {
    const length = bytes.readUInt32BE(pos);
    const type = bytes.toString('latin1', pos + 4, pos + 8);
    const body = bytes.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 6 && body[9] !== 2) || body[12] !== 0) fail('unexpected PNG layout from rsvg-convert');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = up[i];
      const c = i >= channels ? up[i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = v & 255;
    }
  }
  if (channels === 4) return {width, height, pixels};
  const rgba = Buffer.alloc(width * height * 4, 255);
  for (let i = 0; i < width * height; i++) pixels.copy(rgba, i * 4, i * 3, i * 3 + 3);
  return {width, height, pixels: rgba};
}

async function renderSvg(work, name, body) {
  const svg = path.join(work, name + '.svg');
  const png = path.join(work, name + '.png');
  fs.writeFileSync(svg, svgDocument(body));
  await run('rsvg-convert', ['-o', png, svg]);
  const {width, height, pixels} = decodePng(fs.readFileSync(png));
  if (width !== PW || height !== H) fail(`${name}: rsvg-convert drew ${width} x ${height}`);
  return pixels;
}

function maskOf(pixels) {
  const m = new Float32Array(PW * H);
  for (let i = 0; i < m.length; i++) m[i] = pixels[i * 4] / 255;
  return m;
}

function pictureOf(pixels) {
  const p = new Picture();
  for (let i = 0; i < p.r.length; i++) {
    p.r[i] = pixels[i * 4] / 255;
    p.g[i] = pixels[i * 4 + 1] / 255;
    p.b[i] = pixels[i * 4 + 2] / 255;
  }
  return p;
}

// A source raster scaled to the world picture's size by ImageMagick, as planes on the padded canvas.
async function readRaster(files, channels) {
  const args = [];
  if (files.length === 1) {
    args.push(files[0]);
  } else {
    // Rows of eight tiles, appended side by side, then the rows one under the other.
    for (let row = 0; row < files.length / 8; row++) args.push('(', ...files.slice(row * 8, row * 8 + 8), '+append', ')');
    args.push('-append');
  }
  // Scaled with the picture wrapped east to west, so that its two edges still meet.
  args.push('-virtual-pixel', 'HorizontalTileEdge', '-filter', 'Lanczos', '-distort', 'Resize', `${W}x${H}!`,
    '-depth', '8', channels === 1 ? 'gray:-' : 'rgb:-');
  const bytes = await run(CONVERT, args);
  if (bytes.length !== W * H * channels) fail('unexpected raster size from ' + files[0]);
  const planes = [];
  for (let c = 0; c < channels; c++) {
    const plane = new Float32Array(W * H);
    for (let i = 0; i < plane.length; i++) plane[i] = bytes[i * channels + c] / 255;
    planes.push(padded(plane));
  }
  return planes;
}

// The world picture cut from the padded canvas as 8-bit RGB.
function worldBytes(picture) {
  const bytes = Buffer.alloc(W * H * 3);
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      const i = y * PW + x + PAD;
      const o = (y * W + x) * 3;
      bytes[o] = Math.round(clamp01(picture.r[i]) * 255);
      bytes[o + 1] = Math.round(clamp01(picture.g[i]) * 255);
      bytes[o + 2] = Math.round(clamp01(picture.b[i]) * 255);
    }
  }
  return bytes;
}

// Tile t of the world: columns left (0, 1) and right (2, 3), rows top (0, 2) and bottom (1, 3).
function tileBytes(world, t) {
  const tw = W / 2;
  const th = H / 2;
  const x0 = t < 2 ? 0 : tw;
  const y0 = t % 2 === 0 ? 0 : th;
  const bytes = Buffer.alloc(tw * th * 3);
  for (let y = 0; y < th; y++) world.copy(bytes, y * tw * 3, ((y0 + y) * W + x0) * 3, ((y0 + y) * W + x0 + tw) * 3);
  return bytes;
}

function writeJpeg(bytes, width, height, file, extra = []) {
  return run(CONVERT, ['-size', `${width}x${height}`, '-depth', '8', 'rgb:-', ...extra,
    '-strip', '-sampling-factor', '1x1', '-quality', String(TILE_QUALITY), file], bytes);
}

function sha256(data) {
  return crypto.createHash('sha256').update(data).digest('hex');
}

// ---------------------------------------------------------------------------------------------
// The five styles

const PALETTE = {
  ground: hex('#07131F'),
  panel: hex('#0E2538'),
  raised: hex('#173A54'),
  cyan: hex('#00FFFC'),
  amber: hex('#FFC23D'),
  white: [1, 1, 1],
};

// Relief raster: grey levels of height, the sea floor below the coast and the land above it.
// seaLevel is the grey of the shore, found by sampling along the coasts.
function reliefFields(relief, seaLevel) {
  const depth = new Float32Array(PW * H);   // 0 at the shore, 1 in the deepest ocean
  const height = new Float32Array(PW * H);  // 0 at the shore, 1 on the highest ground
  for (let i = 0; i < depth.length; i++) {
    depth[i] = clamp01((seaLevel - relief[i]) / seaLevel);
    height[i] = clamp01((relief[i] - seaLevel) / (1 - seaLevel));
  }
  return {depth, height};
}

const STYLE_MAKERS = [
  // 0: the operations room: deep navy sea, political tones, cyan coasts with a soft glow.
  (s) => {
    const sea = rampPicture(s.depth, ramp([[0, '#0a1d2e'], [0.2, '#081827'], [0.45, '#07131f'], [1, '#050e18']]));
    sea.paint(s.mask.grid15, PALETTE.cyan, 0.07);
    const glow = blur(s.mask.land, 12);
    sea.screen(glow.map((v, i) => v * (1 - s.mask.land[i])), PALETTE.cyan, 0.2);
    const land = s.countries;
    land.multiply(s.shade.map((v) => 0.97 + 0.16 * (v - 1)), s.mask.land);
    sea.paint(s.mask.land, land);
    sea.paint(s.mask.borders, PALETTE.cyan, 0.2);
    sea.screen(s.halo, PALETTE.cyan, 0.1);
    sea.paint(s.mask.coast, PALETTE.cyan, 0.55);
    return sea;
  },
  // 1: night satellite: the Blue Marble darkened to moonlight, city lights in amber.
  (s) => {
    const sea = rampPicture(s.depth, ramp([[0, '#0b2236'], [0.25, '#081827'], [0.5, '#050f1b'], [1, '#030a13']]));
    sea.multiply(s.shadeSea);
    sea.screen(blur(s.mask.land, 8).map((v, i) => v * (1 - s.mask.land[i])), hex('#4a90c8'), 0.12);
    const land = new Picture();
    const moon = hex('#0c2033');
    // Where the coasts say land but the picture shows water (islands it is too coarse for),
    // the picture's water gives way to a plain dark green.
    const plain = [0.2, 0.25, 0.15];
    for (let i = 0; i < land.r.length; i++) {
      const watery = smooth(0.0, 0.1, s.blue[2][i] - Math.max(s.blue[0][i], s.blue[1][i]));
      const r = s.blue[0][i] + (plain[0] - s.blue[0][i]) * watery;
      const g = s.blue[1][i] + (plain[1] - s.blue[1][i]) * watery;
      const b = s.blue[2][i] + (plain[2] - s.blue[2][i]) * watery;
      // Darker, the brightest (ice, desert) darkened most, hues kept, then a cool cast of moonlight.
      const y = Math.max(0.02, 0.3 * r + 0.55 * g + 0.15 * b);
      const k = ((0.34 * Math.pow(y, 1.2)) / (0.3 + 0.7 * y) / y) * (1 - 0.35 * smooth(0.6, 0.95, y));
      land.r[i] = (0.8 * r + 0.2 * y) * k * 0.8 + moon[0] * 0.7;
      land.g[i] = (0.8 * g + 0.2 * y) * k * 0.92 + moon[1] * 0.7;
      land.b[i] = (0.8 * b + 0.2 * y) * k * 1.1 + moon[2] * 0.7;
    }
    land.multiply(s.shade.map((v) => 0.85 + 0.15 * v));
    sea.paint(s.mask.land, land);
    sea.screen(s.lights, hex('#ffcf80'), 0.45);
    sea.screen(s.halo, hex('#9fd8ff'), 0.08);
    sea.paint(s.mask.coast, hex('#9fd8ff'), 0.3);
    return sea;
  },
  // 2: blueprint: a grid on ink-blue paper, hatched land, white construction lines.
  (s) => {
    const p = new Picture().fill(hex('#0a2747'));
    p.paint(s.mask.grid5, PALETTE.white, 0.06);
    p.paint(s.mask.grid15, PALETTE.white, 0.15);
    const hatch = new Float32Array(PW * H);
    for (let y = 0; y < H; y++) {
      for (let x = 0; x < PW; x++) {
        const t = ((x - PAD + W + y) % 6) / 6;
        hatch[y * PW + x] = s.mask.land[y * PW + x] * smooth(0.72, 0.86, t) * (1 - smooth(0.86, 1, t));
      }
    }
    p.paint(s.mask.land, hex('#14406d'));
    p.paint(hatch, PALETTE.white, 0.1);
    const outline = s.mask.coastWide.map((v, i) => v * (1 - s.mask.land[i]));
    p.paint(outline, hex('#1a4c7c'), 0.9);
    p.paint(s.mask.bordersDashed, PALETTE.white, 0.32);
    p.paint(s.mask.coast, PALETTE.white, 0.62);
    return p;
  },
  // 3: relief: dark hypsometric tints under hill shading, the ocean floor in blue.
  (s) => {
    const sea = rampPicture(s.depth, ramp([[0, '#12344a'], [0.15, '#0d2639'], [0.4, '#081827'], [1, '#040b14']]));
    sea.multiply(s.shadeSea);
    const land = rampPicture(s.height, ramp([[0, '#183524'], [0.12, '#22391f'], [0.3, '#36381f'],
      [0.5, '#443a28'], [0.7, '#4f4a40'], [0.9, '#5a5c5e']]));
    land.multiply(s.shade.map((v) => 0.62 + 0.38 * v));
    sea.paint(s.mask.land, land);
    sea.screen(s.halo, hex('#c4efe6'), 0.08);
    sea.paint(s.mask.coast, hex('#c4efe6'), 0.3);
    return sea;
  },
  // 4: vintage chart at night: umber land on dark teal water, amber ink, water-lining at the shore.
  (s) => {
    const sea = new Picture().fill(hex('#0d1f23'));
    sea.multiply(s.noise.map((v) => 0.94 + 0.12 * v));
    sea.paint(s.mask.grid15, PALETTE.amber, 0.09);
    sea.paint(s.mask.ripples, hex('#d9b271'), 0.26);
    const land = new Picture().fill(hex('#2b2419'));
    land.multiply(s.noise.map((v) => 0.9 + 0.2 * v));
    land.multiply(s.shade.map((v) => 0.78 + 0.22 * v));
    const inner = blur(s.mask.land.map((v) => 1 - v), 3);
    land.paint(inner, hex('#5e4825'), 0.22);
    sea.paint(s.mask.land, land);
    sea.paint(s.mask.bordersDotted, hex('#e0b877'), 0.4);
    sea.screen(s.halo, hex('#e6be7c'), 0.1);
    sea.paint(s.mask.coast, hex('#e6be7c'), 0.55);
    return sea;
  },
];

// ---------------------------------------------------------------------------------------------
// Up to date?

function inputHash(modules) {
  const h = crypto.createHash('sha256');
  h.update(fs.readFileSync(__filename));
  h.update(fs.readFileSync(CITIES));  // the land under shore cities depends on where they are
  h.update(fs.readFileSync(path.join(modules.atlas, 'countries-10m.json')));
  h.update(fs.readFileSync(path.join(modules.topojson, 'package.json')));
  for (const file of [...Object.values(SOURCES), ...RELIEF_TILES]) h.update(fs.readFileSync(sourcePath(file)));
  h.update(execFileSync('rsvg-convert', ['--version']));
  h.update(execFileSync(CONVERT, ['-version']).toString().split('\n')[0]);
  h.update(process.versions.v8);
  return h.digest('hex');
}

function outputFiles() {
  const files = [];
  for (let s = 0; s < STYLES; s++) {
    for (let t = 0; t < 4; t++) files.push(`worldmap${s}_${t}_2048.jpg`);
    files.push(`worldmap${s}_small.jpg`);
  }
  return files;
}

function stampText(input) {
  return [`input ${input}`, ...outputFiles().map((f) => `${f} ${sha256(fs.readFileSync(path.join(OUT, f)))}`)].join('\n') + '\n';
}

function upToDate(input) {
  if (!fs.existsSync(STAMP)) return false;
  try {
    return fs.readFileSync(STAMP, 'utf8') === stampText(input);
  } catch {
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Rendering

async function render(modules) {
  const started = Date.now();
  const elapsed = () => `${((Date.now() - started) / 1000).toFixed(1)} s`;
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'worldmap-'));
  try {
    const geometry = loadGeometry(modules);
    const layers = svgLayers(geometry);
    const names = Object.keys(layers);
    const [drawn, relief, blue, night] = await Promise.all([
      inParallel(names.map((name) => () => renderSvg(work, name, layers[name]))),
      readRaster(RELIEF_TILES.map(sourcePath), 1),
      readRaster([sourcePath(SOURCES.blueMarble)], 3),
      readRaster([sourcePath(SOURCES.nightLights)], 3),
    ]);
    console.log(`layers and sources read: ${elapsed()}`);

    const mask = {};
    names.forEach((name, i) => {
      if (name === 'countries') return;
      mask[name] = maskOf(drawn[i]);
    });
    // The country tones were drawn over black: their shore pixels are as dark as they are thin.
    const countries = pictureOf(drawn[names.indexOf('countries')]);
    for (let i = 0; i < mask.land.length; i++) {
      const c = mask.land[i];
      if (c <= 0.05 || c >= 1) continue;
      countries.r[i] = Math.min(1, countries.r[i] / c);
      countries.g[i] = Math.min(1, countries.g[i] / c);
      countries.b[i] = Math.min(1, countries.b[i] / c);
    }
    const moved = await landUnderCities(work, mask, [countries.r, countries.g, countries.b, ...blue, relief[0]]);
    console.log(`land drawn under ${moved} cities at the water's edge`);
    const wet = readCities().filter((c) => mask.land[c.py * PW + c.px + PAD] < 0.9);
    if (wet.length) fail('cities still on the water: ' + wet.map((c) => c.name).join(', '));

    const seaLevel = shoreLevel(relief[0], mask.land);
    const fields = reliefFields(relief[0], seaLevel);
    const height = fields.height;
    // The raster's compression shows as streaks on the flat shelves: smoothed away. Lakes are
    // given the colour of shallow water whatever their depth.
    const depth = blur(fields.depth, 2.5).map((v, i) => v + (0.12 - v) * mask.lakes[i]);
    const smoothHeight = blur(height, 1.5);
    const shade = hillShade(smoothHeight, 60);
    const shadeSea = hillShade(blur(depth, 2), 25).map((v) => 0.75 + 0.25 * v);
    // City lights: what the night picture has above its dim blue ground.
    const lights = new Float32Array(PW * H);
    for (let i = 0; i < lights.length; i++) {
      const v = 0.5 * night[0][i] + 0.4 * night[1][i] + 0.1 * night[2][i];
      lights[i] = smooth(0.3, 0.85, v) * mask.land[i];
    }
    const coarse = paperNoise(64, 7);
    const fine = paperNoise(9, 11);
    const noise = coarse.map((v, i) => 0.6 * v + 0.4 * fine[i]);
    // A soft band along the coasts keeps them whole where the game shows the map shrunk.
    const halo = blur(mask.coast, 2.5).map((v) => clamp01(v * 2.5));
    const shared = {mask, halo, countries, depth, height, shade, shadeSea, blue, lights, noise};
    console.log(`fields made (shore grey ${seaLevel.toFixed(3)}): ${elapsed()}`);

    fs.mkdirSync(OUT, {recursive: true});
    const writes = [];
    for (let style = 0; style < STYLES; style++) {
      const picture = STYLE_MAKERS[style](shared);
      const world = worldBytes(picture);
      for (let t = 0; t < 4; t++) {
        writes.push(() => writeJpeg(tileBytes(world, t), W / 2, H / 2, path.join(OUT, `worldmap${style}_${t}_2048.jpg`)));
      }
      writes.push(() => writeJpeg(world, W, H, path.join(OUT, `worldmap${style}_small.jpg`),
        ['-filter', 'Lanczos', '-resize', '268x144!', '-unsharp', '0x0.6+0.4+0', '-level', '0%,90%']));
      await inParallel(writes.splice(0));
      console.log(`style ${style}: ${elapsed()}`);
    }
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
}

// At 10 km a pixel, the centre of a city on the shore often falls on the water or on the coast
// line. Such a city gets a little land round its pixel, as maps move a coast a little to keep a
// town on it: a disc under the city's dot, its rim joined to the coast line. Colours that come
// from pictures of the land (country tones, the satellite picture, heights) are carried into the disc
// from the land beside it, or, on an island too small for its picture, are the world's typical
// land values. Returns the number of cities given land.
const CITY_LAND_RADIUS = 2;  // pixels; the rim stays clear of the city's pixel and its blur

async function landUnderCities(work, mask, planes) {
  const needy = readCities().filter((c) => {
    const i = c.py * PW + c.px + PAD;
    return mask.land[i] < 0.9 || mask.coast[i] > 0.25;
  });
  const circles = (r, attributes) => needy.map((c) => [-W, 0, W].filter((shift) => c.px + shift > -PAD - 4 && c.px + shift < W + PAD + 4)
      .map((shift) => `<circle cx="${c.px + 0.5 + shift}" cy="${c.py + 0.5}" r="${r}" ${attributes}/>`).join('')).join('\n');
  const [disc, inside, rim] = await Promise.all([
    renderSvg(work, 'cityLand', circles(CITY_LAND_RADIUS, 'fill="#fff"')),
    renderSvg(work, 'cityLandInside', circles(CITY_LAND_RADIUS - 0.3, 'fill="#fff"')),
    renderSvg(work, 'cityLandRim', circles(CITY_LAND_RADIUS, 'fill="none" stroke="#fff" stroke-width="1"')),
  ]).then((layers) => layers.map(maskOf));

  const before = Float32Array.from(mask.land);
  for (let i = 0; i < before.length; i++) {
    if (disc[i] <= 0 && rim[i] <= 0) continue;
    mask.land[i] = Math.max(before[i], disc[i]);
    const coast = Math.max(mask.coast[i] * (1 - inside[i]), rim[i] * (1 - before[i]));
    mask.coast[i] = coast;
    mask.coastWide[i] = Math.max(mask.coastWide[i] * (1 - inside[i]), coast);
  }
  // Colours spread into the discs from the land pixels round them, one ring of pixels a pass.
  const known = before.map((v) => (v >= 0.5 ? 1 : 0));
  const typical = planes.map((plane) => {
    const values = [];
    for (let i = 0; i < plane.length; i += 97) if (before[i] >= 1) values.push(plane[i]);
    return values.sort((a, b) => a - b)[values.length >> 1];
  });
  for (const c of needy) {
    for (let pass = 0; pass < 8; pass++) {
      const fresh = [];
      for (let y = Math.max(1, c.py - 4); y <= Math.min(H - 2, c.py + 4); y++) {
        for (let x = c.px + PAD - 4; x <= c.px + PAD + 4; x++) {
          const i = y * PW + x;
          if (known[i] || disc[i] <= 0) continue;
          const around = [i - 1, i + 1, i - PW, i + PW].filter((j) => known[j]);
          if (around.length) fresh.push([i, around]);
        }
      }
      for (const [i, around] of fresh) {
        for (const plane of planes) plane[i] = around.reduce((sum, j) => sum + plane[j], 0) / around.length;
        known[i] = 1;
      }
    }
    for (let y = Math.max(0, c.py - 4); y <= Math.min(H - 1, c.py + 4); y++) {
      for (let x = c.px + PAD - 4; x <= c.px + PAD + 4; x++) {
        const i = y * PW + x;
        if (known[i] || disc[i] <= 0) continue;
        planes.forEach((plane, k) => (plane[i] = typical[k]));
        known[i] = 1;
      }
    }
  }
  return needy.length;
}

// The grey of the relief raster along the coasts (its median there).
function shoreLevel(relief, land) {
  const samples = [];
  for (let y = 1; y < H - 1; y += 2) {
    for (let x = PAD; x < PAD + W; x += 2) {
      const i = y * PW + x;
      const v = land[i];
      if (v > 0.2 && v < 0.8) samples.push(relief[i]);
    }
  }
  samples.sort((a, b) => a - b);
  return samples[Math.floor(samples.length / 2)];
}

// ---------------------------------------------------------------------------------------------
// Contact sheets

const VIEWS = [
  {name: 'europe', lon: 10, lat: 50},
  {name: 'caribbean', lon: -72, lat: 18},
  {name: 'japan', lon: 137, lat: 36},
  {name: 'indonesia', lon: 115, lat: -5},
];

function readCities() {
  return fs.readFileSync(CITIES, 'utf8').trim().split('\n').map((line) => {
    const c = line.split('\t');
    return {name: c[1], px: Number(c[4]), py: Number(c[5])};
  });
}

const escapeXml = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

async function sheets(dir) {
  fs.mkdirSync(dir, {recursive: true});
  const cities = readCities();
  // rsvg-convert reads pictures only from beside the drawing or below it; each style's tiles
  // are joined into one world picture there, so that no seam of the sheet's own making shows.
  const pictures = path.join(dir, 'pictures');
  fs.mkdirSync(pictures, {recursive: true});
  const tile = (s, t) => path.join(OUT, `worldmap${s}_${t}_2048.jpg`);
  await inParallel([...Array(STYLES).keys()].map((s) => () => run(CONVERT, [
    '(', tile(s, 0), tile(s, 1), '-append', ')', '(', tile(s, 2), tile(s, 3), '-append', ')', '+append',
    path.join(pictures, `world${s}.png`)])));
  for (let s = 0; s < STYLES; s++) fs.copyFileSync(path.join(OUT, `worldmap${s}_small.jpg`), path.join(pictures, `small${s}.jpg`));
  const world = (s) => `<image width="${W}" height="${H}" href="pictures/world${s}.png"/>`;
  const routes = [['London', 'New York'], ['New York', 'Los Angeles'], ['Paris', 'Tokyo'], ['Dubai', 'Sydney'],
    ['São Paulo', 'Lisbon'], ['Singapore', 'Johannesburg'], ['Honolulu', 'Tokyo'], ['Anchorage', 'Seoul'],
    ['Auckland', 'Los Angeles'], ['Cairo', 'Delhi'], ['Mexico City', 'Madrid'], ['Beijing', 'Moscow']];
  const byName = new Map(cities.map((c) => [c.name, c]));

  // Every style whole, half size, with a dot on every city; the five previews below.
  let body = '';
  for (let s = 0; s < STYLES; s++) {
    const ox = (s % 2) * 2060;
    const oy = Math.floor(s / 2) * 1040;
    body += `<g transform="translate(${ox} ${oy}) scale(0.5)">${world(s)}` +
        cities.map((c) => `<circle cx="${c.px + 0.5}" cy="${c.py + 0.5}" r="4" fill="#3f3" stroke="#000" stroke-width="1.5"/>`).join('') + '</g>';
  }
  for (let s = 0; s < STYLES; s++) {
    body += `<image x="${2060 + (s % 3) * 680}" y="${2100 + Math.floor(s / 3) * 300}" width="${268 * 2}" height="${144 * 2}" href="pictures/small${s}.jpg"/>`;
  }
  await svgToPng(path.join(dir, 'styles.png'), 4120, 3120, body, '#222');

  // The opening view (map scale 0.625, the whole map's height on the 640-point screen) as the
  // game samples it, with the white and grey route lines drawn over it.
  for (let s = 0; s < STYLES; s++) {
    const scaled = path.join(pictures, `opening${s}.png`);
    await run(CONVERT, [path.join(pictures, `world${s}.png`), '-interpolate', 'bilinear', '-interpolative-resize', '1280x640!',
      '-crop', '1136x640+72+0', '+repage', scaled]);
    let b = `<image width="1136" height="640" href="pictures/opening${s}.png"/>`;
    routes.forEach(([from, to], i) => {
      const a = byName.get(from);
      const c = byName.get(to);
      const x = (p) => p.px * 1280 / W - 72;
      const y = (p) => p.py * 640 / H;
      b += `<line x1="${x(a)}" y1="${y(a)}" x2="${x(c)}" y2="${y(c)}" stroke="${i % 2 ? '#b2b2b2' : '#fff'}" ` +
          `stroke-opacity="${i % 2 ? 0.5 : 1}" stroke-width="${i % 2 ? 1 : 1.5}"/>`;
    });
    await svgToPng(path.join(dir, `opening-${s}.png`), 1136, 640, b, '#000');
  }

  // Views at map scale 8 as the game shows them: 142 x 80 map units on the 1136 x 640 screen,
  // names above the dots and a few white route lines.
  for (const view of VIEWS) {
    const cx = X(view.lon);
    const cy = Y(view.lat);
    const scale = 4;  // screen points per world-picture pixel at map scale 8
    for (let s = 0; s < STYLES; s++) {
      const screen = (px, py) => [568 + (px - cx) * scale, 320 + (py - cy) * scale];
      const near = cities.filter((c) => {
        const [x, y] = screen(c.px + 0.5, c.py + 0.5);
        return x > -20 && x < 1156 && y > -15 && y < 655;
      });
      let b = `<g transform="translate(${568 - cx * scale} ${320 - cy * scale}) scale(${scale})">${world(s)}</g>`;
      for (let i = 1; i < near.length; i += 3) {
        const [x0, y0] = screen(near[i - 1].px + 0.5, near[i - 1].py + 0.5);
        const [x1, y1] = screen(near[i].px + 0.5, near[i].py + 0.5);
        b += `<line x1="${x0}" y1="${y0}" x2="${x1}" y2="${y1}" stroke="#fff" stroke-width="1.5"/>`;
      }
      near.forEach((c, i) => {
        const [x, y] = screen(c.px + 0.5, c.py + 0.5);
        b += `<circle cx="${x}" cy="${y}" r="5" fill="#35d64f" stroke="#0b3d12" stroke-width="1.2"/>`;
        const fill = i % 4 === 0 ? '#0ff' : '#fff';
        b += `<text x="${x}" y="${y - 14}" font-family="Roboto Condensed" font-size="20" text-anchor="middle" fill="${fill}" stroke="#0ff" stroke-width="0.3">${escapeXml(c.name)}</text>`;
      });
      await svgToPng(path.join(dir, `${view.name}-${s}.png`), 1136, 640, b, '#000');
    }
  }
  fs.rmSync(pictures, {recursive: true});
  console.log(`contact sheets in ${dir}`);
}

function svgToPng(file, width, height, body, background) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">` +
      `<rect width="${width}" height="${height}" fill="${background}"/>${body}</svg>`;
  fs.writeFileSync(file + '.svg', svg);
  return run('rsvg-convert', ['-o', file, file + '.svg']).then(() => fs.rmSync(file + '.svg'));
}

// ---------------------------------------------------------------------------------------------

async function main() {
  const sheetDir = argument('--sheets');
  if (sheetDir) return sheets(path.resolve(sheetDir));
  const modulesDir = argument('--modules');
  const modules = {atlas: loadPackage(modulesDir, 'world-atlas'), topojson: loadPackage(modulesDir, 'topojson-client')};
  const input = inputHash(modules);
  if (!process.argv.includes('--force') && upToDate(input)) {
    console.log('world maps are up to date');
    return;
  }
  await render(modules);
  fs.writeFileSync(STAMP, stampText(input));
  console.log('wrote ' + path.relative(ROOT, OUT) + ': ' + outputFiles().length + ' pictures');
}

main().catch((e) => fail(e.message));
