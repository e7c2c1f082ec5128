#!/usr/bin/python3
"""Expected values of pump_design_test.cpp, worked out apart from the program.

Two plants are calculated from first principles in SI units: velocities from continuity,
Reynolds numbers w·d·ρ/η, laminar λ = 64/Re, the turbulent friction equation solved with scipy's
brentq, pipe friction λ·L/d·ρw²/2, fittings ζ·ρw²/2 (the 90° bend of radius 1.5·d on a rough
wall from the bend tables, the swing check valve from its table), heights ρ·g·H, the flange
pressures, Δp, the head Δp/(ρ·g) with g = 9.807 (the design's 10.2 m per bar at 1000 kg/m³), the
NPSH (p_S − p_v)/(ρ·g) + w²/2g and the power ρ·g·Q·H.  Run it with /usr/bin/python3
(python3-numpy, python3-scipy) and paste its output into the test.
"""

import math

import numpy as np
from scipy.optimize import brentq

G = 9.81
G_HEAD = 1e5 / 10.2 / 1000  # the head and NPSH use 10.2 m per bar at 1000 kg/m³
G_POWER = 3600 * 1000 / 367 / 1000  # ρ/1000·Q·H/367 kW: g·Q[m³/s]·ρ·H in kW with g = 9.809


def friction(d_m, re, k_m):
    f = lambda lam: 1 / math.sqrt(lam) + 0.868588 * math.log(
        2.51 / (re * math.sqrt(lam)) + 0.269 * k_m / d_m)
    return brentq(f, 1e-6, 1.0, xtol=1e-16, rtol=4 * np.finfo(float).eps)


def bend_zeta():
    # A(90°) = 1.0; rough wall at R/D = 1.5 between (1, 0.51) and (2, 0.3).
    return 1.0 * float(np.interp(1.5, [1, 2, 4, 6, 10], [0.51, 0.3, 0.23, 0.18, 0.2]))


def swing_check(d_mm):
    if d_mm < 25:
        return 2.2
    if d_mm >= 200:
        return 1.0
    return float(np.interp(d_mm, [25, 50, 100, 150, 200], [2.2, 2.0, 1.5, 1.3, 1.2]))


ZETA = {'bends': None, 'cocks': 0.1, 'valves': 6.5, 'gate': 0.1, 'check': 5.5, 'swing': None}


def side(rho, eta, q_m3h, d_mm, l_m, h_m, fittings, others, k_mm):
    d = d_mm / 1000
    w = q_m3h / 3600 / (math.pi * d * d / 4)
    re = w * d * rho / eta
    lam = 64 / re if re < 2320 else friction(d, re, k_mm / 1000)
    dyn = rho * w * w / 2  # Pa
    out = {'w': w, 're': re, 'lambda': lam,
           'pipe': lam * l_m / d * dyn / 1e5,
           'height': rho * G * h_m / 1e5}
    zetas = dict(ZETA, bends=bend_zeta(), swing=swing_check(d_mm))
    for name in ZETA:
        out[name] = fittings.get(name, 0) * zetas[name] * dyn / 1e5
    out['others'] = []
    for count, dp_bar, zeta in others:
        if count == 0:
            out['others'].append(0.0)
        elif dp_bar is not None:
            out['others'].append(count * dp_bar)
        else:
            out['others'].append(count * zeta * dyn / 1e5)
    out['sum'] = out['pipe'] + sum(out[n] for n in ZETA) + sum(out['others'])
    return out


def plant(name, rho, eta, q_m3h, suction, discharge, p_s, p_d, pv_bar, k_mm):
    s = side(rho, eta, q_m3h, *suction, k_mm)
    d = side(rho, eta, q_m3h, *discharge, k_mm)
    flange_s = p_s + s['height'] - s['sum']
    flange_d = p_d + d['height'] + d['sum']
    dp = flange_d - flange_s
    head = dp * 1e5 / (rho * G_HEAD)
    npsh = (flange_s - pv_bar) * 1e5 / (rho * G_HEAD) + s['w'] ** 2 / (2 * G)
    power = rho * G_POWER * q_m3h / 3600 * head / 1000
    print(f'// {name}')
    for label, values in (('suction', s), ('discharge', d)):
        print(f'//   {label}: w = {values["w"]!r}, Re = {values["re"]!r}, '
              f'lambda = {values["lambda"]!r}')
        print(f'//     pipe {values["pipe"]!r}, height {values["height"]!r}, '
              + ', '.join(f'{n} {values[n]!r}' for n in ZETA)
              + f', others {values["others"]!r}')
    print(f'//   flanges {flange_s!r} {flange_d!r}, dp {dp!r}, head {head!r}, '
          f'npsh {npsh!r}, power {power!r}')


# Water at 20 °C, 12 m³/h; the suction 2 m above the pump (intake), the discharge 15 m up.
plant('water plant', 998.2, 1002e-6, 12,
      (65, 4, 2, {'bends': 2, 'gate': 1, 'swing': 1}, [(1, None, 2.5), (0, None, None),
                                                       (0, None, None)]),
      (50, 30, 15, {'bends': 4, 'valves': 1, 'check': 1},
       [(1, 0.3, None), (0, 5.0, None), (0, None, None)]),
      1.013, 1.013, 0.0234, 0.05)

# An oil of 870 kg/m³ and 50 mPa s at 10 m³/h: laminar in the wide suction pipe, turbulent in
# the narrow discharge pipe.
plant('oil plant', 870, 50e-3, 10,
      (200, 3, 0, {}, [(0, None, None)] * 3),
      (25, 10, 5, {'bends': 1}, [(0, None, None)] * 3),
      1.013, 1.013, 0.0, 0.1)
