#!/usr/bin/python3
"""Expected values of element_table_test.cpp, worked out apart from the program.

Every pipe element is calculated once for water (998.2 kg/m³, 1.002 mPa s) from its formula,
written out again here in SI units: velocities from continuity, Reynolds numbers w·d·ρ/η, the
friction equation solved with scipy's brentq, tables interpolated with numpy, pressure drops
ζ·ρ·w²/2.  Run it with /usr/bin/python3 (python3-numpy, python3-scipy)
and paste its output into the table of the test.
"""

import math

import numpy as np
from scipy.optimize import brentq

RHO = 998.2  # kg/m³
ETA = 1002e-6  # Pa s
LAMINAR_LIMIT = 2320


def circle_area(d_mm):
    return math.pi * (d_mm / 1000) ** 2 / 4


def velocity(flow_m3h, area_m2):
    return flow_m3h / 3600 / area_m2


def reynolds(w, d_mm):
    return w * (d_mm / 1000) * RHO / ETA


def friction(d_mm, re, k_mm):
    """Root of 1/√λ + 0.868588·ln(2.51/(Re·√λ) + 0.269·k/d) = 0."""
    f = lambda lam: 1 / math.sqrt(lam) + 0.868588 * math.log(
        2.51 / (re * math.sqrt(lam)) + 0.269 * k_mm / d_mm)
    return brentq(f, 1e-6, 1.0, xtol=1e-16, rtol=4 * np.finfo(float).eps)


def table(points, x, below=0.0, above=0.0):
    """Piecewise-linear table; the last y at the last x; `below`/`above` outside."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    if x < xs[0]:
        return below
    if x > xs[-1]:
        return above
    return float(np.interp(x, xs, ys))


def dp_from_zeta(zeta, w):
    return zeta * RHO * w * w / 2 / 1e5  # bar


BEND_ANGLE = [(0, 0), (30, 0.4), (60, 0.7), (90, 1.0), (120, 1.25), (150, 1.5), (180, 1.7)]
BEND_SMOOTH = [(1, 0.21), (2, 0.14), (4, 0.11), (6, 0.09), (10, 0.11)]
BEND_ROUGH = [(1, 0.51), (2, 0.3), (4, 0.23), (6, 0.18), (10, 0.2)]


def bend(angle, ratio, rough):
    return table(BEND_ANGLE, angle) * table(BEND_ROUGH if rough else BEND_SMOOTH, ratio)


def miter(re, k, d, delta):
    h = k / d
    c = 1.0
    if re > 40000 and h > 0:
        c = 1 + 500 * h if h <= 0.001 else 1.5
    s = math.sin(math.radians(delta / 2))
    return (0.95 + 33.5 / delta) * (0.95 * s**2 + 2.05 * s**4) * c * 4.06 / re**0.118


rows = []  # (comment, kind, v, flow, branch flow, option, roughness, zeta, dp, zeta_b, dpb_mbar)


def row(comment, kind, v, flow, zeta, dp, option=0, k=0.0, branch=0.0, zeta_b=0.0, dpb=0.0):
    v = list(v) + [0] * (4 - len(v))
    rows.append((comment, kind, v, flow, branch, option, k, zeta, dp, zeta_b, dpb))


def pipe(comment, kind, v, flow, area, dh, length, laminar_lambda=None, show_zeta=True, k=0.1):
    w = velocity(flow, area)
    re = reynolds(w, dh)
    if laminar_lambda is not None:
        assert re < LAMINAR_LIMIT, comment
        lam = laminar_lambda(re)
    else:
        assert re >= LAMINAR_LIMIT, comment
        lam = friction(dh, re, k)
    zeta = lam * length / (dh / 1000) if show_zeta else 0.0
    row(comment, kind, v, flow, zeta, lam * length / (dh / 1000) * RHO * w * w / 2 / 1e5, k=k)


def rect_phi(a, b):
    r = min(a, b) / max(a, b)
    i = int(10 * r)
    phis = [1.5, 1.34, 1.2, 1.1, 1.02, 0.97, 0.94, 0.92, 0.90, 0.89, 0.88]
    if i >= 10:
        return 0.88
    return phis[i] + (r - i / 10) * (phis[i + 1] - phis[i]) / 0.1


# Group 1, straight pipes: D 100 mm, L 10 m, 20 m³/h, k 0.1 mm; then the laminar rules.
pipe("1.1 circular", (1, 1), (100, 10), 20, circle_area(100), 100, 10)
pipe("1.2 rectangular 100 x 50", (1, 2), (100, 50, 10), 20, 0.1 * 0.05, 2 * 100 * 50 / 150, 10)
pipe("1.3 ring 100/50", (1, 3), (100, 50, 10), 20, circle_area(100) - circle_area(50), 50, 10)
pipe("1.4 channel 1000 x 500", (1, 4), (1000, 500, 10), 1000, 0.5, 2 * 1000 * 500 / 1500, 10)
pipe("1.5 other form A 0.01 m², U 0.4 m", (1, 5), (0.01, 0.4, 10), 50, 0.01, 4 * 0.01 / 0.4 * 1000,
     10)
pipe("1.1 laminar: λ = 64/Re", (1, 1), (100, 10), 0.5, circle_area(100), 100, 10,
     laminar_lambda=lambda re: 64 / re)
pipe("1.2 laminar: φ(0.5) = 0.97", (1, 2), (100, 50, 10), 0.2, 0.005, 2 * 100 * 50 / 150, 10,
     laminar_lambda=lambda re: rect_phi(50, 100) * 64 / re, show_zeta=False)
pipe("1.3 laminar: φ(D/Di = 2)", (1, 3), (100, 50, 10), 0.2, circle_area(100) - circle_area(50), 50,
     10, laminar_lambda=lambda re: table([(1, 1.5), (5, 1.45), (10, 1.4), (20, 1.35), (50, 1.28),
                                           (100, 1.25)], 2) * 64 / re, show_zeta=False)
pipe("1.4 laminar: φ(0.25)", (1, 4), (200, 50, 10), 0.3, 0.2 * 0.05, 2 * 200 * 50 / 250, 10,
     laminar_lambda=lambda re: rect_phi(50, 200) * 64 / re, show_zeta=False)

# Elements whose ζ is referred to w1 in the pipe of V1 = D (mm), at 20 m³/h unless said.
def simple(comment, kind, v, flow, zeta, option=0, k=0.0):
    w = velocity(flow, circle_area(v[0]))
    assert reynolds(w, v[0]) >= LAMINAR_LIMIT, comment
    row(comment, kind, v, flow, zeta, dp_from_zeta(zeta, w), option=option, k=k)


simple("2.1 crushed entrance", (2, 1), (100,), 20, 0.25, option=1)
simple("2.2 rounded entrance", (2, 2), (100,), 20, 0.05)
c35 = math.cos(math.radians(35))
simple("2.3 entrance at 35 degrees", (2, 3), (100, 35), 20, 0.5 + 0.3 * c35 + 0.2 * c35**2)
simple("2.4 sharp-edged inward projecting", (2, 4), (100,), 20, 3.0)


# Group 3: ζ referred to `ref` plus ρ/2·(w2² − w1²).
def section_change(comment, kind, v, flow, zeta_of, ref, k=0.0):
    w1 = velocity(flow, circle_area(v[0]))
    w2 = velocity(flow, circle_area(v[1]))
    re1 = reynolds(w1, v[0])
    assert min(re1, reynolds(w2, v[1])) >= LAMINAR_LIMIT, comment
    zeta = zeta_of(re1)
    wref = w1 if ref == 1 else w2
    dp = dp_from_zeta(zeta, wref) + RHO / 2 * (w2 * w2 - w1 * w1) / 1e5
    row(comment, kind, v, flow, zeta, dp, k=k)


section_change("3.1 sudden enlargement 50 -> 100: Borda-Carnot ζ = 9 on w2", (3, 1), (50, 100), 20,
               lambda re: ((100 / 50) ** 2 - 1) ** 2, 2)


def diffuser(re, d1=50, d2=80, angle=10, k=0.1):
    lam = friction(d1, re, k)
    n = (d1 / d2) ** 2
    alpha = 2 * angle
    return ((1 - n) ** 2 * (522 * (alpha / 100) ** 4.365 * math.exp(-0.08 * alpha)
                            + math.tanh(0.0141 * alpha))
            + lam * ((d2 - d1) / 2 / math.tan(math.radians(angle))) / d1 / 4 * (1 - n * n)
            / (1 / math.sqrt(n) - 1))


section_change("3.2 gradual enlargement 50 -> 80, 10 degrees", (3, 2), (50, 80, 10), 20, diffuser,
               1, k=0.1)
section_change("3.3 sudden contraction 100 -> 60", (3, 3), (100, 60), 20,
               lambda re: 0.5 * (1 - (60 / 100) ** 2) ** 0.75, 2)


def confuser(re, d1=100, d2=60, angle=20, k=0.1):
    lam = friction(d1, re, k)
    n = (d2 / d1) ** 2
    alpha = 2 * angle * 0.01745
    poly = -0.0125 * n**4 + 0.0224 * n**3 - 0.00723 * n**2 + 0.00444 * n - 0.00745
    return (poly * (alpha**3 - 2 * math.pi * alpha**2 - 10 * alpha)
            + (1 - n * n) * lam / 8 / math.sin(math.radians(angle)))


section_change("3.4 gradual contraction 100 -> 60, 20 degrees", (3, 4), (100, 60, 20), 20, confuser,
               2, k=0.1)

# Group 4, bends.
simple("4.1 rough circular bend R/D 2.5, 75 degrees", (4, 1), (100, 250, 75), 20,
       bend(75, 2.5, True), option=1)
simple("4.2 bend of segments, 50 degrees", (4, 2), (100, 50), 20,
       table([(0, 0), (30, 0.1), (45, 0.15), (60, 0.2), (90, 0.25)], 50))
simple("4.3 cast-iron bend D 250", (4, 3), (250,), 60,
       table([(50, 1.3), (100, 1.5), (200, 1.8), (300, 2.1), (400, 2.2)], 250))

# 4.4 and 4.6: a rectangle 100 × 50 mm.
B, H = 100, 50
DH = 2 * B * H / (B + H)
w_rect = velocity(20, B * H / 1e6)
zeta44 = bend(60, 150 / DH, False) * (H / B)  # H/B <= 1
row("4.4 smooth rectangular bend R 150, 60 degrees", (4, 4), (B, H, 150, 60), 20, zeta44,
    dp_from_zeta(zeta44, w_rect))
w45 = velocity(50, circle_area(100))
zeta45 = miter(reynolds(w45, 100), 0.05, 100, 45)
row("4.5 circular miter bend 45 degrees, k 0.05", (4, 5), (100, 45), 50, zeta45,
    dp_from_zeta(zeta45, w45), k=0.05)
w46 = velocity(30, B * H / 1e6)
zeta46 = miter(reynolds(w46, DH), 0.05, DH, 30)
row("4.6 rectangular miter bend 30 degrees, k 0.05", (4, 6), (B, H, 30), 30, zeta46,
    dp_from_zeta(zeta46, w46), k=0.05)

# Group 5, branchings.
for e, zeta in ((1, 1.3), (2, 5.0), (3, 0.7), (4, 0.9)):
    simple(f"5.{e} tee", (5, e), (100,), 20, zeta)


def branching(comment, kind, dividing):
    d1, d2, radius, angle, flow, qb = 100, 50, 10, 60, 20, 6
    q = qb / flow
    n = (d2 / d1) ** 2
    r = radius / d1
    if dividing:
        t = math.tan(math.radians((180 - angle) / 2))
        zeta = 0.03 * (1 - q) ** 2 - 0.2 * q * (1 - q) + 0.35 * q * q
        zeta_b = (0.4 * q * (1 - q) * (1 / n + 1) / t + 0.95 * (1 - q) ** 2
                  + (1.3 / t - 0.3 + (0.4 - 0.1 * n) / n**2 * (1 - 0.9 * math.sqrt(r / n))) * q * q)
    else:
        c = math.cos(math.radians(angle))
        zeta = (0.03 * (1 - q) ** 2 + q * (1 - q) * (2 - n)
                - q * q * ((1.62 - math.sqrt(r)) * (c / n - 1) + 1 - 0.38 * (1 - n)))
        zeta_b = (q * (1 - q) * (2 - n) - 0.92 * (1 - q) ** 2
                  - q * q * ((1.2 - math.sqrt(r)) * (c / n - 1) + 0.8 * (1 - 1 / n**2)
                             - c * (1 - n) / n))
    w1 = velocity(flow, circle_area(d1))
    row(comment, kind, (d1, d2, radius, angle), flow, zeta, dp_from_zeta(zeta, w1), branch=qb,
        zeta_b=zeta_b, dpb=dp_from_zeta(zeta_b, w1) * 1000)


branching("5.5 dividing: 6 of 20 m³/h into D2 50, R 10, 60 degrees", (5, 5), True)
branching("5.6 combining: 6 of 20 m³/h from D2 50, R 10, 60 degrees", (5, 6), False)
simple("5.7 Y-pipe straight, 40 degrees", (5, 7), (100, 40), 20,
       table([(0, 0), (10, 0.1), (30, 0.3), (45, 0.7), (60, 1.0), (90, 1.4)], 40))
simple("5.8 Y-pipe bent, R/D 1.2", (5, 8), (100, 120), 20,
       table([(0.5, 1.1), (0.75, 0.6), (1, 0.4), (1.5, 0.25), (2, 0.2)], 1.2))

# Groups 6 to 8.
simple("6.1 compensator of 4 ridges", (6, 1), (100, 4), 20, 0.2 * 4)
simple("6.2 corrugated lyra bend", (6, 2), (100,), 20, 1.4, option=1)
simple("6.3 U-bend, L/D 1.5", (6, 3), (100, 150), 20, table([(0, 0.33), (2, 0.21)], 1.5))
simple("7.1 forged globe valve", (7, 1), (100,), 20, 6.5)
simple("7.2 globe valve Y-pattern", (7, 2), (100,), 20, 2.0)
simple("7.3 angle valve", (7, 3), (100,), 20, 3.0)
simple("7.4 gate valve, H/D 0.35", (7, 4), (100, 35), 20,
       table([(0.125, 97.8), (0.2, 35), (0.3, 10), (0.4, 4.6), (0.5, 2.06), (0.6, 0.98),
              (0.7, 0.44), (0.8, 0.17), (0.9, 0.06), (1, 0)], 0.35))
simple("7.5 cock at 25 degrees", (7, 5), (100, 25), 20,
       table([(0, 0), (10, 0.31), (20, 1.84), (30, 6.15), (40, 20.7), (50, 95.3)], 25))
simple("7.6 swing valve at 45 degrees", (7, 6), (100, 45), 20,
       table([(0, 0), (10, 0.52), (20, 1.54), (30, 3.91), (40, 10.8), (50, 32.6), (60, 118),
              (70, 251)], 45))
simple("8.1 check valve globe lift", (8, 1), (100,), 20, 5.5)
simple("8.2 check valve Y-pattern", (8, 2), (100,), 20, 2.5)
simple("8.3 swing check valve D 120", (8, 3), (120,), 20,
       table([(25, 2.2), (50, 2.0), (100, 1.5), (150, 1.3), (200, 1.2)], 120))

# Group 9 in a pipe of D1 = 100 mm.
w9 = velocity(20, circle_area(100))
re9 = reynolds(w9, 100)
beta = 60 / 100
m = beta**2
cd = 0.5959 + 0.0312 * beta**2.1 - 0.184 * beta**8 + 0.0029 * beta**2.5 * (1e6 / re9) ** 0.75
s = math.sqrt(1 - m * m * (1 - cd * cd))
zeta91 = (1 - m * m) * ((s - m * cd) / (s + m * cd)) / (m * m * cd * cd)
assert 5000 <= re9 <= 1e7
row("9.1 standard orifice D2 60", (9, 1), (100, 60), 20, zeta91, dp_from_zeta(zeta91, w9))
w92 = velocity(50, circle_area(100))
assert reynolds(w92, 100) >= 1e5
n = 0.25
zeta92 = ((1 - n) + 0.707 * (1 - n) ** 0.375) ** 2 / n**2
row("9.2 sharp-edged orifice D2 50", (9, 2), (100, 50), 50, zeta92, dp_from_zeta(zeta92, w92))
re2 = reynolds(velocity(20, circle_area(50)), 50)  # the bore's Reynolds number, = V1·Re1/V2
tau = math.tanh(2.264 * (30 / 50 - 0.657))
lam2 = 64 / re2 if re2 <= 2300 else 0.22 / re2**0.2
zeta93 = ((1 - n) * (0.5 + math.sqrt(0.5) * (1 - tau) * math.sqrt(1 - n)) + (1 - n) ** 2
          + lam2 * 30 / 50) / n**2
assert re2 >= 4000
row("9.3 thick-edged orifice D2 50, L 30", (9, 3), (100, 50, 30), 20, zeta93,
    dp_from_zeta(zeta93, w9))
zeta94 = table([(0.1, 80), (0.2, 18), (0.3, 5), (0.4, 2), (0.5, 1), (0.7, 0.2)], 0.36)
row("9.4 nozzle D2 60", (9, 4), (100, 60), 20, zeta94, dp_from_zeta(zeta94, w9))
zeta95 = table([(0.1, 22), (0.2, 5), (0.3, 1.8), (0.4, 0.8), (0.5, 0.4), (0.6, 0.2)], 0.36)
row("9.5 venturi tube D2 60, 30 degrees", (9, 5), (100, 60), 20, zeta95, dp_from_zeta(zeta95, w9),
    option=1)

# Group 10.
row("10.1 vertical difference of 12 m: ρ·g·H", (10, 1), (12,), 20, 0.0, 12 * RHO * 9.81 / 1e5)
simple("10.2 known resistance coefficient 3.5", (10, 2), (100, 3.5), 20, 3.5)

for comment, kind, v, flow, branch, option, k, zeta, dp, zeta_b, dpb in rows:
    print(f"    // {comment}")
    print(f"    {{{{{kind[0]}, {kind[1]}}}, {{{', '.join(repr(float(x)) for x in v)}}}, "
          f"{flow!r}, {branch!r}, {option}, {k!r}, {zeta!r}, {dp!r}, {zeta_b!r}, {dpb!r}}},")
