#!/usr/bin/python3
# Writes the pipe dimension tables ROHRE.NFO (mm) and ROHREA.NFO (inches) and the fitting files
# "Generic valves.ZTA" and "Generic check valves.ZTA" from the public sources and rules named in
# REFERENCE_SOURCES.txt.  Run it once from this folder with Debian's python3-fluids installed;
# the program and its tests read only the files it writes, never this script.
#
# Both NFO files are blocks of tab-separated lines: a header line (nominal size, outside diameter,
# the names of the pressure classes or schedules), then one line per nominal size (nominal size,
# outside diameter, one wall thickness per class; empty where the size does not exist in that
# class).  The program knows which lines form which block, so the number of sizes per block is
# fixed and checked here.

import math

import fluids.fittings as fittings
import fluids.piping as piping

INCH_MM = 25.4


def ceil_to(value, step):
    """`value` rounded up to a multiple of `step` (walls are never rounded thinner)."""
    return math.ceil(value / step - 1e-9) * step


def mm(value):
    return f"{value:.1f}"


def inch(value):
    return f"{value:.3f}"


def block(lines, header, rows, count):
    assert len(rows) == count, (header, len(rows), count)
    lines.append("\t".join(header))
    for row in rows:
        lines.append("\t".join(row).rstrip("\t"))


# ---- DIN/ISO, dimensions in mm --------------------------------------------------------------

# Outside diameters of steel pipes, EN 10220 series 1, by DN.
STEEL_OD = {6: 10.2, 8: 13.5, 10: 17.2, 15: 21.3, 20: 26.9, 25: 33.7, 32: 42.4, 40: 48.3,
            50: 60.3, 65: 76.1, 80: 88.9, 100: 114.3, 125: 139.7, 150: 168.3, 200: 219.1,
            250: 273.0, 300: 323.9, 350: 355.6, 400: 406.4, 450: 457.0, 500: 508.0, 600: 610.0,
            700: 711.0, 800: 813.0, 900: 914.0, 1000: 1016.0, 1200: 1219.0, 1400: 1422.0,
            1600: 1626.0}
# Preferred wall thicknesses of EN 10220.
STEEL_WALLS = [1.6, 1.8, 2.0, 2.3, 2.6, 2.9, 3.2, 3.6, 4.0, 4.5, 5.0, 5.4, 5.6, 6.3, 7.1, 8.0,
               8.8, 10.0, 11.0, 12.5, 14.2, 16.0, 17.5, 20.0, 22.2, 25.0, 28.0, 30.0, 32.0, 36.0,
               40.0]


def steel_wall(od, pn, joint_factor):
    """Thin-wall (Barlow) wall for PN (bar) in steel of 235 N/mm² yield with safety 1.5, plus
    1 mm for corrosion and tolerance, not below 1 mm + 1 % of OD; the next preferred wall, or
    None above the thickest one."""
    p = pn / 10.0  # N/mm²
    allowed = 235.0 / 1.5
    wall = p * od / (2 * allowed * joint_factor + p) + 1.0
    wall = max(wall, 1.0 + 0.01 * od)
    for preferred in STEEL_WALLS:
        if preferred >= wall - 1e-9:
            return preferred
    return None


def steel_rows(sizes, classes, joint_factor):
    rows = []
    for dn in sizes:
        od = STEEL_OD[dn]
        walls = [steel_wall(od, pn, joint_factor) for pn in classes]
        rows.append([str(dn), mm(od)] + [mm(w) if w else "" for w in walls])
    return rows


def fixed_rows(table):
    return [[str(dn), mm(od), mm(s)] for dn, od, s in table]


def sdr_wall(d, sdr, e_min, e_max):
    """ISO 4065: e = d / SDR rounded up to 0.1 mm, not below the material's minimum wall; None
    where the wall would exceed the thickest pipe made of the material."""
    e = ceil_to(d / sdr, 0.1)
    if e > e_max:
        return None
    return max(e, e_min)


def plastic_rows(sizes, sdrs, e_min, e_max):
    rows = []
    for d in sizes:
        walls = [sdr_wall(d, sdr, e_min, e_max) for sdr in sdrs]
        rows.append([str(d), mm(d)] + [mm(w) if w else "" for w in walls])
    return rows


ISO_OD = [10, 12, 16, 20, 25, 32, 40, 50, 63, 75, 90, 110, 125, 140, 160, 180, 200, 225, 250, 280,
          315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000, 1200, 1400, 1600]


def din_file():
    lines = []
    pn_classes = [16, 40, 100, 160, 250]
    block(lines, ["DN", "OD"] + [f"PN {pn}" for pn in pn_classes],
          steel_rows(list(STEEL_OD), pn_classes, 1.0), 29)
    # Threaded steel tubes, EN 10255 medium (M) and heavy (H) series.
    medium = [(6, 10.2, 2.0), (8, 13.5, 2.3), (10, 17.2, 2.3), (15, 21.3, 2.6), (20, 26.9, 2.6),
              (25, 33.7, 3.2), (32, 42.4, 3.2), (40, 48.3, 3.2), (50, 60.3, 3.6), (65, 76.1, 3.6),
              (80, 88.9, 4.0), (100, 114.3, 4.5), (125, 139.7, 5.0), (150, 165.1, 5.0)]
    heavy = [(6, 10.2, 2.6), (8, 13.5, 2.9), (10, 17.2, 2.9), (15, 21.3, 3.2), (20, 26.9, 3.2),
             (25, 33.7, 4.0), (32, 42.4, 4.0), (40, 48.3, 4.0), (50, 60.3, 4.5), (65, 76.1, 4.5),
             (80, 88.9, 5.0), (100, 114.3, 5.4), (125, 139.7, 5.4), (150, 165.1, 5.4)]
    block(lines, ["DN", "OD", "s"], fixed_rows(medium), 14)
    block(lines, ["DN", "OD", "s"], fixed_rows(heavy), 14)
    # Welded steel pipes for water: PN 16 with a weld factor of 0.85.
    water = [40, 50, 65, 80, 100, 125, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900,
             1000, 1200]
    block(lines, ["DN", "OD", "s"], steel_rows(water, [16], 0.85), 20)
    # Cast iron drainage pipes, EN 877.
    sml = [(50, 58, 3.5), (70, 78, 3.5), (80, 83, 3.5), (100, 110, 3.5), (125, 135, 4.0),
           (150, 160, 4.0), (200, 210, 5.0), (250, 274, 5.5)]
    block(lines, ["DN", "OD", "s"], fixed_rows(sml), 8)
    # Plastics, ISO 4065 walls from the SDR of each pressure class.
    # PE-HD (PE 100, design stress 8 N/mm²): PN 6 SDR 26, PN 10 SDR 17, PN 16 SDR 11, PN 25 SDR 7.4.
    block(lines, ["d", "OD", "PN 6", "PN 10", "PN 16", "PN 25"],
          plastic_rows(ISO_OD, [26, 17, 11, 7.4], 2.0, 90), 34)
    # PE-LD (design stress 2.5 N/mm²): PN 2.5 SDR 21, PN 6 SDR 9, PN 10 SDR 6.
    block(lines, ["d", "OD", "PN 2.5", "PN 6", "PN 10"],
          plastic_rows(ISO_OD[:13], [21, 9, 6], 1.5, 90), 13)
    # PE-HD drinking water pipe, SDR 11; soft PE pipe, SDR 6.
    block(lines, ["d", "OD", "s"], plastic_rows(ISO_OD[3:17], [11], 2.0, 90), 14)
    block(lines, ["d", "OD", "s"], plastic_rows(ISO_OD[3:11], [6], 1.5, 90), 8)
    # PE-X (design stress 6.3 N/mm²): PN 12.5 SDR 11, PN 20 SDR 7.4.
    pex = [12, 16, 20, 25, 32, 40, 50, 63, 75]
    block(lines, ["d", "OD", "PN 12.5", "PN 20"], plastic_rows(pex, [11, 7.4], 1.1, 90), 9)
    # PP-H (design stress 5 N/mm²): PN 4 SDR 26, PN 6 SDR 17.6, PN 10 SDR 11, PN 16 SDR 7.4,
    # PN 20 SDR 6.
    block(lines, ["d", "OD", "PN 4", "PN 6", "PN 10", "PN 16", "PN 20"],
          plastic_rows(ISO_OD[:31], [26, 17.6, 11, 7.4, 6], 1.8, 90), 31)
    # PVC-U (design stress 10 N/mm²): PN 4 SDR 51, PN 6 SDR 33, PN 10 SDR 21, PN 16 SDR 13.6.
    pvc = [5, 6, 8] + ISO_OD
    block(lines, ["d", "OD", "PN 4", "PN 6", "PN 10", "PN 16"],
          plastic_rows(pvc, [51, 33, 21, 13.6], 1.0, 60), 37)
    pvc_hard = [16, 20, 25, 32, 40, 50, 63, 75, 90, 110, 125, 140, 160, 200, 225, 250]
    block(lines, ["d", "OD", "PN 10", "PN 16"], plastic_rows(pvc_hard, [21, 13.6], 1.5, 60), 16)
    # Drain and sewer pipes: PP SDR 33, PVC-U SDR 51 (both at least 1.8 mm), PVC-U SDR 41 (at
    # least 3.2 mm).
    block(lines, ["d", "OD", "s"], plastic_rows([40, 50, 75, 110, 125, 160], [33], 1.8, 90), 6)
    block(lines, ["d", "OD", "s"], plastic_rows([32, 40, 50, 75, 110, 125], [51], 1.8, 90), 6)
    block(lines, ["d", "OD", "s"],
          plastic_rows([110, 125, 160, 200, 250, 315, 400, 500], [41], 3.2, 90), 8)
    # Copper tubes, EN 1057: installation tubes, and the thinnest common walls.
    copper = [(6, 6, 1.0), (8, 8, 1.0), (10, 10, 1.0), (12, 12, 1.0), (15, 15, 1.0), (18, 18, 1.0),
              (22, 22, 1.0), (28, 28, 1.5), (35, 35, 1.5), (42, 42, 1.5), (54, 54, 2.0),
              (64, 64, 2.0), (76, 76.1, 2.0), (89, 88.9, 2.0), (108, 108, 2.5)]
    block(lines, ["d", "OD", "s"], fixed_rows(copper), 15)
    thin = [(6, 6, 0.8), (8, 8, 0.8), (10, 10, 0.8), (12, 12, 0.8), (14, 14, 0.8), (15, 15, 0.8),
            (16, 16, 0.8), (18, 18, 0.8), (20, 20, 1.0), (22, 22, 0.9), (25, 25, 1.0),
            (28, 28, 0.9), (35, 35, 1.2), (42, 42, 1.2), (54, 54, 1.5)]
    block(lines, ["d", "OD", "s min"], fixed_rows(thin), 15)
    # Stainless hygienic tubes, DIN 11850 series 2.
    beverage = [(10, 13, 1.5), (15, 19, 1.5), (20, 23, 1.5), (25, 29, 1.5), (32, 35, 1.5),
                (40, 41, 1.5), (50, 53, 1.5), (65, 70, 2.0), (80, 85, 2.0), (100, 104, 2.0),
                (125, 129, 2.0), (150, 154, 2.0), (200, 204, 2.0)]
    block(lines, ["DN", "OD", "s"], fixed_rows(beverage), 13)
    assert len(lines) == 329, len(lines)
    return lines


# ---- ANSI/ASTM, dimensions in inches ----------------------------------------------------------

def nps_text(nps):
    whole = int(nps)
    frac = nps - whole
    names = {0.125: "1/8", 0.25: "1/4", 0.375: "3/8", 0.5: "1/2", 0.625: "5/8", 0.75: "3/4"}
    if frac == 0:
        return str(whole)
    if whole == 0:
        return names[frac]
    return f"{whole}-{names[frac]}"


# Outside diameters of iron pipe sizes in inches (ASME B36.10/B36.19); from NPS 14 on the OD is
# the nominal size.  python3-fluids keeps them in rounded millimetres, so they are written here.
IPS_OD = {0.125: 0.405, 0.25: 0.540, 0.375: 0.675, 0.5: 0.840, 0.75: 1.050, 1: 1.315, 1.25: 1.660,
          1.5: 1.900, 2: 2.375, 2.5: 2.875, 3: 3.500, 3.5: 4.000, 4: 4.500, 5: 5.563, 6: 6.625,
          8: 8.625, 10: 10.750, 12: 12.750}


def schedule_rows(sizes, schedules):
    """Rows from python3-fluids schedules: each schedule a (NPS list, OD list mm, wall list mm).
    Iron pipe sizes take their outside diameter in inches from IPS_OD."""
    rows = []
    for nps in sizes:
        od = None
        walls = []
        for nps_list, ods, ts in schedules:
            if nps in nps_list:
                i = nps_list.index(nps)
                od = od if od is not None else ods[i]
                assert abs(ods[i] - od) < 0.1, (nps, ods[i], od)
                walls.append(inch(ts[i] / INCH_MM))
            else:
                walls.append("")
        assert od is not None, nps
        od_inch = od / INCH_MM
        if abs(od_inch - IPS_OD.get(nps, nps)) < 0.01:
            od_inch = IPS_OD.get(nps, nps)
        rows.append([nps_text(nps), inch(od_inch)] + walls)
    return rows


def dr_rows(sizes_ods, drs, t_min):
    """Walls of a dimension ratio: t = OD / DR rounded up to 0.001 in, not below t_min."""
    rows = []
    for nps, od in sizes_ods:
        walls = [inch(max(t_min, ceil_to(od / dr, 0.001))) for dr in drs]
        rows.append([nps_text(nps), inch(od)] + walls)
    return rows


def ansi_file():
    p = piping
    lines = []
    stainless = [(p.NPSS5, p.SS5o, p.SS5t), (p.NPSS10, p.SS10o, p.SS10t),
                 (p.NPSS40, p.SS40o, p.SS40t), (p.NPSS80, p.SS80o, p.SS80t)]
    block(lines, ["NPS", "OD", "5S", "10S", "40S", "80S"], schedule_rows(p.NPSS10, stainless), 25)
    numbers = [10, 20, 30, 40, 60, 80, 100, 120, 140, 160]
    carbon = [(getattr(p, f"NPS{n}"), getattr(p, f"S{n}o"), getattr(p, f"S{n}t")) for n in numbers]
    block(lines, ["NPS", "OD"] + [f"Sch {n}" for n in numbers], schedule_rows(p.NPS10, carbon), 30)
    weights = [(p.NPSSTD, p.STDo, p.STDt), (p.NPSXS, p.XSo, p.XSt), (p.NPSXXS, p.XXSo, p.XXSt)]
    block(lines, ["NPS", "OD", "STD", "XS", "XXS"], schedule_rows(p.NPSSTD, weights), 36)
    pvc = [(p.NPS_D1785, p.S40o_D1785, p.S40t_D1785), (p.NPS_D1785, p.S80o_D1785, p.S80t_D1785),
           (p.NPS120_D1785, p.S120o_D1785, p.S120t_D1785)]
    rows = schedule_rows(p.NPS_D1785[:17], pvc)
    block(lines, ["NPS", "OD", "Sch 40", "Sch 80", "Sch 120"], rows, 17)
    # AWWA C900 (4 to 12 in.) and C905 (14 to 24 in.), cast-iron outside diameters.
    c900 = [(p.NPS_C900, p.SDR14o_C900, p.SDR14t_C900), (p.NPS_C900, p.SDR18o_C900, p.SDR18t_C900),
            (p.NPS_C900, p.SDR25o_C900, p.SDR25t_C900)]
    c905 = [(p.NPSCIDR14_C905, p.SCIDR14o_C905, p.SCIDR14t_C905),
            (p.NPSCIDR18_C905, p.SCIDR18o_C905, p.SCIDR18t_C905),
            (p.NPSCIDR25_C905, p.SCIDR25o_C905, p.SCIDR25t_C905)]
    rows = schedule_rows(p.NPS_C900, c900) + schedule_rows([14, 16, 18, 20, 24], c905)
    for row in rows:  # the cast-iron outside diameters are published to 0.01 in.
        row[1] = inch(round(float(row[1]), 2))
    block(lines, ["NPS", "OD", "DR 14", "DR 18", "DR 25"], rows, 10)
    # Sewer pipe ASTM D3034, SDR 35.
    sewer = [(4, 4.215), (6, 6.275), (8, 8.400), (10, 10.500), (12, 12.500), (15, 15.300)]
    block(lines, ["NPS", "OD", "t"], dr_rows(sewer, [35], 0.0), 6)
    # PE pressure pipe, iron pipe size outside diameters, DR series.
    pe_sizes = [(n, IPS_OD.get(n, n)) for n in p.NPS_F2619[:23]]
    drs = [7, 9, 11, 13.5, 17, 21, 26, 32.5]
    block(lines, ["NPS", "OD"] + [f"DR {dr:g}" for dr in drs], dr_rows(pe_sizes, drs, 0.062), 23)
    # PE schedule 40 and 80 (ASTM D2447 uses the steel schedule dimensions).
    steel = [(p.NPS40, p.S40o, p.S40t), (p.NPS80, p.S80o, p.S80t)]
    sizes = [0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 10, 12]
    block(lines, ["NPS", "OD", "Sch 40", "Sch 80"], schedule_rows(sizes, steel), 15)
    # ABS pressure pipe, iron pipe size outside diameters, SDR series (at least 0.060 in.).
    abs_sizes = [(n, IPS_OD[n]) for n in p.NPS_D1527]
    block(lines, ["NPS", "OD", "SDR 13.5", "SDR 17", "SDR 21", "SDR 26"],
          dr_rows(abs_sizes, [13.5, 17, 21, 26], 0.060), 18)
    abs_sch = [(p.NPS_D1527, p.S40o_D1527, p.S40t_D1527), (p.NPS_D1527, p.S80o_D1527, p.S80t_D1527)]
    block(lines, ["NPS", "OD", "Sch 40", "Sch 80"], schedule_rows(p.NPS_D1527, abs_sch), 18)
    # ABS sewer pipe, sewer outside diameters, SDR 23.5, 35 and 42 (at least 0.075 in.).
    abs_sewer = [(3, 3.250), (4, 4.215), (6, 6.275), (8, 8.400), (10, 10.500), (12, 12.500)]
    block(lines, ["NPS", "OD", "SDR 23.5", "SDR 35", "SDR 42"],
          dr_rows(abs_sewer, [23.5, 35, 42], 0.075), 6)
    # Seamless copper water tube, ASTM B88: outside diameter = nominal size + 1/8 in.
    b88 = [(0.25, ".035", ".030", ""), (0.375, ".049", ".035", ".025"),
           (0.5, ".049", ".040", ".028"), (0.625, ".049", ".042", ""),
           (0.75, ".065", ".045", ".032"), (1, ".065", ".050", ".035"),
           (1.25, ".065", ".055", ".042"), (1.5, ".072", ".060", ".049"),
           (2, ".083", ".070", ".058"), (2.5, ".095", ".080", ".065"), (3, ".109", ".090", ".072"),
           (3.5, ".120", ".100", ".083"), (4, ".134", ".110", ".095"), (5, ".160", ".125", ".109"),
           (6, ".192", ".140", ".122"), (8, ".271", ".200", ".170"), (10, ".338", ".250", ".212"),
           (12, ".405", ".280", ".254")]
    rows = [[nps_text(n), inch(n + 0.125)] + ["0" + t if t else "" for t in walls]
            for n, *walls in b88]
    block(lines, ["Size", "OD", "Type K", "Type L", "Type M"], rows, 18)
    assert len(lines) == 234, len(lines)
    return lines


# ---- fittings ----------------------------------------------------------------------------------

DN_SIZES = [15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300]


def fitting_line(name, k_of_d, sizes=DN_SIZES):
    """One fitting: its name, then pairs of DN (mm) and the loss coefficient for a pipe of that
    inner diameter."""
    fields = [name]
    for dn in sizes:
        fields += [str(dn), f"{k_of_d(dn / 1000.0):.2f}"]
    return "\t".join(fields)


def valves_file():
    f = fittings
    return [
        fitting_line("Gate valve, full bore", lambda d: f.K_gate_valve_Crane(d, d, 0)),
        fitting_line("Globe valve, straight pattern", lambda d: f.K_globe_valve_Crane(d, d)),
        fitting_line("Angle valve", lambda d: f.K_angle_valve_Crane(d, d, style=0)),
        fitting_line("Ball valve, full bore", lambda d: f.K_ball_valve_Crane(d, d, 0)),
        fitting_line("Plug valve, straight way", lambda d: f.K_plug_valve_Crane(d, d, 0, style=0)),
        fitting_line("Butterfly valve, centric disc", lambda d: f.K_butterfly_valve_Crane(d, style=0),
                     [50, 65, 80, 100, 125, 150, 200, 250, 300]),
    ]


def check_valves_file():
    f = fittings
    return [
        fitting_line("Swing check valve, straight", lambda d: f.K_swing_check_valve_Crane(d, angled=False)),
        fitting_line("Swing check valve, Y-pattern", lambda d: f.K_swing_check_valve_Crane(d, angled=True)),
        fitting_line("Lift check valve, straight", lambda d: f.K_lift_check_valve_Crane(d, d, angled=False)),
        fitting_line("Tilting disc check valve, 5 degree",
                     lambda d: f.K_tilting_disk_check_valve_Crane(d, 5),
                     [50, 65, 80, 100, 125, 150, 200, 250, 300]),
        fitting_line("Stop-check valve, globe", lambda d: f.K_globe_stop_check_valve_Crane(d, d, style=0)),
    ]


def write(name, lines):
    with open(name, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write("ROHRE.NFO", din_file())
    write("ROHREA.NFO", ansi_file())
    write("Generic valves.ZTA", valves_file())
    write("Generic check valves.ZTA", check_valves_file())
