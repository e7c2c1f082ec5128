#!/usr/bin/python3
# Writes the property data files GASE.STW, MEDIEN.STW, DADRU.DAD and USER.DAT of druck into the
# folder given as argument (default: the folder of this script).  Run with Debian's python3 and the
# packages python3-iapws and python3-numpy; PROPERTY_SOURCES.txt names the sources
# of every number below.
import math
import os
import sys

import numpy as np
from iapws import IAPWS95
from iapws.ammonia import NH3

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))


def write_text(name, lines):
    with open(os.path.join(OUT, name), 'w', encoding='cp1252', newline='') as f:
        f.write('\r\n'.join(lines) + '\r\n')

# ---- GASE.STW ----
AW={'H':1.008,'He':4.0026,'C':12.011,'N':14.007,'O':15.999,'S':32.06,'Ar':39.948}
def M(f): return sum(AW[e]*n for e,n in f)
GASES=[
('Air','dry air, 78 % N2, 21 % O2, 1 % Ar by volume',28.965,-213,-194,{100:7.1,200:13.3,300:18.6,400:23.1,500:27.1,600:30.8}),
('Nitrogen','N2',M([('N',2)]),-210.0,-195.8,{200:12.9,300:17.9,400:22.2,500:26.1,600:29.6}),
('Oxygen','O2',M([('O',2)]),-218.8,-183.0,{100:7.5,200:14.6,300:20.8,400:26.1,500:30.8,600:35.1}),
('Carbon dioxide','CO2; sublimes at -78.5 °C, melts at -56.6 °C under 5.2 bar',M([('C',1),('O',2)]),-56.6,-78.5,{200:10.1,300:15.0,400:19.7,500:24.0,600:28.0}),
('Hydrogen','H2',M([('H',2)]),-259.2,-252.9,{100:4.2,200:6.8,300:9.0,400:10.9,500:12.7,600:14.4}),
('Helium','He; solid only under pressure (25 bar)',AW['He'],-272.2,-268.9,{100:9.8,200:15.1,300:20.0,400:24.4,500:28.4,600:32.3}),
('Argon','Ar',AW['Ar'],-189.3,-185.8,{100:8.0,200:15.9,300:22.9,400:28.8,500:34.2,600:39.0}),
('Methane','CH4, main part of natural gas',M([('C',1),('H',4)]),-182.5,-161.5,{200:7.7,300:11.2,400:14.3,500:17.0,600:19.4}),
('Ethane','C2H6',M([('C',2),('H',6)]),-182.8,-88.6,{200:6.4,300:9.5,400:12.3,500:14.8,600:17.1}),
('Propane','C3H8',M([('C',3),('H',8)]),-187.6,-42.1,{300:8.2,400:10.8,500:13.2,600:15.4}),
('n-Butane','C4H10',M([('C',4),('H',10)]),-138.3,-0.5,{300:7.5,400:9.9,500:12.1,600:14.2}),
('Ammonia','NH3',M([('N',1),('H',3)]),-77.7,-33.3,{250:8.39,273.15:9.19,300:10.16,350:12.04,500:17.86,600:21.68}),
('Carbon monoxide','CO; toxic',M([('C',1),('O',1)]),-205.0,-191.5,{100:6.7,200:12.9,300:17.8,400:22.1,500:25.8,600:29.1}),
('Sulphur dioxide','SO2; toxic',M([('S',1),('O',2)]),-75.5,-10.0,{300:12.9,400:17.5,500:21.7,600:25.5}),
('Ethylene','C2H4',M([('C',2),('H',4)]),-169.2,-103.7,{200:7.0,300:10.4,400:13.6,500:16.5,600:19.1}),
]
TEMPS=[-150,-100,-50,0,20,50,100,150,200,300,400,500]


def loglog(points, t_kelvin):
    """Viscosity between two table temperatures as a power of T (outside: the end segment's)."""
    ks = sorted(points)
    i = 0
    while i < len(ks) - 2 and t_kelvin > ks[i + 1]:
        i += 1
    t0, t1 = ks[i], ks[i + 1]
    n = math.log(points[t1] / points[t0]) / math.log(t1 / t0)
    return points[t0] * (t_kelvin / t0) ** n


lines = []
for name, desc, m, mp, bp, pts in GASES:
    # Temperatures at least 20 K above the boiling point and not far below the table's first one.
    ts = [t for t in TEMPS if t >= bp + 20 and t >= min(pts) - 273.15 - 30]
    fields = [name, desc, '%.3f' % m, '%.1f' % mp, '%.1f' % bp]
    for t in ts:
        fields += [str(t), '%.1f' % loglog(pts, t + 273.15)]
    lines.append('\t'.join(fields))
write_text('GASE.STW', lines)

# ---- MEDIEN.STW ----
L=[]
def add(name,desc,mp,bp,rows):
    L.append((name,desc,mp,bp,rows))
# water: IAPWS-95 at 1.01325 bar (100 °C: saturated liquid)
rows=[]
for t in (0,10,20,30,40,50,60,70,80,90,100):
    w=IAPWS95(T=t+273.15,P=0.101325) if t<100 else IAPWS95(T=373.15,x=0)
    rows.append((t,'%.1f'%w.rho,'%.0f'%(w.mu*1e6)))
add('Water','H2O, at atmospheric pressure',0.0,100.0,rows)
def tab(points): return [(t,'%.1f'%r,'%.0f'%(mu*1000)) for t,r,mu in points]
add('Ethanol','C2H5OH, ethyl alcohol',-114.1,78.3,tab([(-25,827.2,3.26),(0,806.3,1.786),(25,785.1,1.074),(50,763.2,0.694),(75,740.0,0.476)]))
add('Methanol','CH3OH, methyl alcohol',-97.7,64.7,tab([(-25,833.6,1.258),(0,810.0,0.793),(25,786.6,0.544),(50,763.0,0.396)]))
add('Acetone','C3H6O',-94.7,56.1,tab([(-25,843.0,0.540),(0,813.0,0.395),(25,784.5,0.306),(50,755.0,0.247)]))
add('Benzene','C6H6',5.5,80.1,tab([(25,873.6,0.604),(50,847.0,0.436),(75,820.0,0.335)]))
add('Toluene','C7H8',-95.0,110.6,tab([(-25,908.0,1.165),(0,885.0,0.778),(25,862.2,0.560),(50,839.0,0.424),(75,815.0,0.333),(100,791.0,0.270)]))
add('n-Hexane','C6H14',-95.3,68.7,tab([(-25,699.0,0.528),(0,677.0,0.405),(25,655.0,0.300),(50,632.0,0.240)]))
add('n-Heptane','C7H16',-90.6,98.4,tab([(-25,721.0,0.757),(0,700.0,0.519),(25,679.5,0.387),(50,658.0,0.301),(75,636.0,0.243)]))
add('Acetic acid','CH3COOH, glacial',16.6,117.9,tab([(25,1044.6,1.056),(50,1017.5,0.786),(75,990.0,0.599),(100,960.0,0.464)]))
add('Glycerol','C3H8O3, anhydrous',18.2,290.0,tab([(20,1261,1412),(30,1255,612),(40,1249,284),(50,1242,142),(60,1236,81.3),(80,1223,31.9),(100,1210,14.8)]))
add('Ethylene glycol','C2H6O2, anhydrous',-12.9,197.3,tab([(0,1127,51.0),(25,1110,16.1),(50,1093,6.55),(75,1075,3.34),(100,1057,1.98)]))
add('Glycol/water 30%','ethylene glycol 30 % by mass, freezes near -15 °C',-15.0,102.0,tab([(-10,1048,4.98),(0,1046,3.44),(20,1040,1.89),(40,1031,1.17),(60,1020,0.80),(80,1007,0.59)]))
add('Glycol/water 50%','ethylene glycol 50 % by mass, freezes near -36 °C',-36.0,107.0,tab([(-30,1083,22.4),(-20,1078,12.6),(-10,1076,7.87),(0,1072,5.28),(20,1063,2.77),(40,1052,1.67),(60,1039,1.12),(80,1025,0.82)]))
# Mineral oils: kinematic viscosity by ASTM D341 (Walther) through two points, density with a
# thermal expansion of 0.00065 1/K from 15 °C; dynamic viscosity = nu * rho.
def oil(name,desc,mp,bp,rho15,t1,nu1,t2,nu2,temps):
    f=lambda nu: math.log10(math.log10(nu+0.7))
    B=(f(nu1)-f(nu2))/(math.log10(t2+273.15)-math.log10(t1+273.15)); A=f(nu1)+B*math.log10(t1+273.15)
    rows=[]
    for t in temps:
        nu=10**(10**(A-B*math.log10(t+273.15)))-0.7
        rho=rho15*(1-0.00065*(t-15))
        rows.append((t,'%.0f'%rho,'%.0f'%(nu*rho)))  # mm2/s * kg/m3 = 1e-6 Pa s
    add(name,desc,mp,bp,rows)
oil('Light fuel oil','heating oil / diesel, 3.0 mm²/s at 40 °C; pour point as melting point',-12.0,180.0,845,40,3.0,100,1.25,[0,20,40,60,80,100])
oil('Hydraulic oil VG 46','mineral oil, ISO VG 46; pour point as melting point',-30.0,350.0,870,40,46,100,6.8,[0,20,40,60,80,100])
oil('Gear oil VG 220','mineral oil, ISO VG 220; pour point as melting point',-18.0,380.0,890,40,220,100,19,[20,40,60,80,100])
oil('Heavy fuel oil','residual fuel, 380 mm²/s at 50 °C; pour point as melting point',24.0,350.0,985,50,380,100,38,[30,50,70,90,110,130])
lines = []
for name, desc, mp, bp, rows in L:
    fields = [name, desc, '%.1f' % mp, '%.1f' % bp]
    for t, r, m in rows:
        fields += [str(t), r, m]
    lines.append('\t'.join(fields))
write_text('MEDIEN.STW', lines)

# ---- DADRU.DAD ----
# Frost-Kalkwarf coefficients of ammonia: D = 27 Tc^2 / (64 pc) (the van der Waals constant a/R^2),
# A, B, C by least squares of ln p - D p / T^2 = A - B/T + C ln T over 200..400 K.
Tc, pc = 405.4, 113.33
D = 27 * Tc ** 2 / (64 * pc)
Ts = np.arange(200, 401, 5.0)
P = np.array([NH3(T=T, x=0).P * 10 for T in Ts])
y = np.log(P) - D * P / Ts ** 2
A, B, C = np.linalg.lstsq(np.vstack([np.ones_like(Ts), -1 / Ts, np.log(Ts)]).T, y, rcond=None)[0]
lnmm=math.log(750.0616827)
rows=[
 # name, desc, M, mp, bp, type, A,B,C,D, Tmin,Tmax, Tc,pc, rho_r,Tr,Z
 ('Water','H2O',18.015,0.0,100.0,1,-7.76451,1.45838,-2.77580,-1.23303,275,647,647.3,221.2,0.9982,293.15,0.3560),
 ('Methanol','CH3OH',32.042,-97.7,64.7,1,-8.54796,0.76982,-3.10850,1.54481,250,512,512.6,80.9,0.791,293,0.2334),
 ('Ethanol','C2H5OH',46.069,-114.1,78.3,1,-8.51838,0.34163,-5.73683,8.32581,250,513,513.9,61.4,0.789,293,0.2502),
 ('Acetone','C3H6O',58.080,-94.7,56.1,1,-7.45514,1.20200,-2.43926,-3.35590,250,508,508.1,47.0,0.790,293,0.2477),
 ('Benzene','C6H6',78.114,5.5,80.1,1,-6.98273,1.33213,-2.62863,-3.33399,279,562,562.2,48.9,0.885,289,0.2698),
 ('Toluene','C7H8',92.141,-95.0,110.6,1,-7.28607,1.38091,-2.83433,-2.79168,250,591,591.8,41.0,0.867,293,0.2644),
 ('n-Hexane','C6H14',86.178,-95.3,68.7,1,-7.46765,1.44211,-3.28222,-2.50941,250,507,507.5,30.1,0.659,293,0.2635),
 ('n-Heptane','C7H16',100.205,-90.6,98.4,1,-7.67468,1.37068,-3.53620,-3.20243,250,540,540.3,27.4,0.684,293,0.2604),
 ('Propane','C3H8',44.097,-187.7,-42.1,1,-6.72219,1.33236,-2.13868,-1.38551,200,369,369.8,42.5,0.582,231,0.2766),
 ('n-Butane','C4H10',58.123,-138.3,-0.5,1,-6.88709,1.15157,-1.99873,-3.13003,230,425,425.2,38.0,0.579,293,0.2730),
 ('Ammonia','NH3',17.031,-77.7,-33.3,2,round(A,5),round(B,3),round(C,6),round(D,3),200,400,405.4,113.33,0.639,273,0.2465),
 ('Acetic acid','CH3COOH',60.052,16.6,117.9,3,16.8080-lnmm,3405.57,-56.34,0,290,430,592.7,57.9,1.0492,293.15,0.2801),
 ('Ethylene glycol','C2H6O2',62.068,-12.9,197.3,3,20.2501-lnmm,6022.18,-28.25,0,364,494,720.0,82.0,1.1135,293.15,0.3291),
]
def g(x):
    s=('%.6f'%x).rstrip('0').rstrip('.') if isinstance(x,float) else str(x)
    return s
lines=[]
for r in rows:
    lines.append('\t'.join(g(x) for x in r))
write_text('DADRU.DAD', lines)

# ---- USER.DAT ----
def text(s,size=256):
    b=s.encode('cp1252'); assert len(b)<=255
    return bytes([len(b)])+b+bytes(size-1-len(b))
def rec(name,liquid,t,p,rho,mu,rem):
    r=text(name)+bytes([1 if liquid else 0])+b''.join(text(x) for x in (t,p,rho,mu,rem))
    assert len(r)==1537; return r
# nitrogen at 6000 mbar and 20 °C as an ideal gas: 28.014/22.414*6000*273.15/1013/293.15
d=28.014/22.414*6000*273.15/1013/293.15
data=rec('Glycol/water 50%',True,'0','1013','1072','5280','Example record: the values of MEDIEN.STW at 0 °C')+\
     rec('Nitrogen 6 bar',False,'20','6000','%.3f'%d,'17.6','Example record: compressed nitrogen, ideal gas density at 6000 mbar abs.')
open(os.path.join(OUT, 'USER.DAT'), 'wb').write(data)
