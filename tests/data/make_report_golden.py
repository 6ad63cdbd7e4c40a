#!/usr/bin/env python3
"""Writes report_cantilever_<units>.txt: the text report of the cantilever of
tests/output/ReportFixture.h in each of the six unit systems, made from the
report layouts alone (titles, headers, column formats), independently of the
program's writer. Run it from this folder: python3 make_report_golden.py
The files are Windows-1252 with CR LF line ends."""
import math

FT, IN, INMM, INCM, KIP, LB, G = 0.3048, 0.0254, 25.4, 2.54, 4.44822, 0.45359237, 9.80665


def f(w, d, x):
    s = "%.*f" % (d, x)
    if s.startswith("-") and s.strip("-0.") == "":
        s = s[1:]
    return s.rjust(w)


def i(w, n):
    return str(n).rjust(w)


def t(w, s):
    return s.ljust(w)


def b(n):
    return " " * n


# --- unit conversions, as the unit table gives them
def length(x, u):
    return {1: x, 5: x, 2: x * 1000, 6: x * 1000, 3: x / FT, 4: x / IN}[u]


def force(x, u):
    return x / KIP if u in (3, 4) else x / G * 1000 if u in (5, 6) else x


def moment(x, u):
    return x / KIP / FT if u in (3, 4) else x / G * 1000 if u in (5, 6) else x


def lineload(x, u):
    return x / KIP * FT if u in (3, 4) else x / G * 1000 if u in (5, 6) else x


def displ(x, u):
    return x / IN if u in (3, 4) else x * 1000


def stress(x, u):
    return x / KIP * INMM * INMM / 1000 if u in (3, 4) else x


def weight(x, u):
    return x / LB if u in (3, 4) else x


imperial = lambda u: u in (3, 4)
kg = lambda u: u in (5, 6)

# --- the frame
P, F, L = 10.0, 20.0, 4.0
EI = 21000.0 * 8356 / 10000
EA = 21000.0 * 53.8
V = lambda x: -P * x * x * (3 * L - x) / (6 * EI)
ROT = lambda x: -P * x * (2 * L - x) / (2 * EI)
U = lambda x: -F * x / EA
sec = dict(Ax=53.8, It=20.1, Iy=603.8, Ix=8356.0, Ex=150.0, Ey=75.0, Et=10.7, M=42.2, Sx=314.0, Tw=7.1)
E, Gm, Re, alpha = 21000.0, 8100.0, 235.0, 12.0
joints = [(1, 0.0), (2, 2.0), (3, 4.0)]
members = [(1, 1, 2), (2, 2, 3)]
end_forces = {1: [F, P, 0, 0, 0, 4 * P, -F, -P, 0, 0, 0, -2 * P],
              2: [F, P, 0, 0, 0, 2 * P, -F, -P, 0, 0, 0, 0.0]}
disp = {1: (0.0, 0.0, 0.0), 2: (U(2), V(2), ROT(2)), 3: (U(4), V(4), ROT(4))}


def report(u):
    out = []
    w = out.append
    sep = lambda: w(" ")
    w("Kavelorn for Windows version 2.04")
    w("")
    w("C:\\Frames\\cantilever.kvl")
    w("")
    w("Cantilever for the report tests")
    w("Two members, one fixed end")
    w("")
    # structure data
    w("2D Frame")
    sep()
    w("Number of Joints: 3")
    w("Number of Members: 2")
    w("Number of Restraints: 1")
    w("Number of Joint Loads: 1")
    w("Number of Member Loads: 2")
    w("Own Weight is neglected.")
    sep()
    w({1: "Joint Data [m]", 5: "Joint Data [m]", 2: "Joint Data [mm]", 6: "Joint Data [mm]",
       3: "Joint Data [ft]", 4: "Joint Data [in]"}[u])
    sep()
    w(" Joint No.    x          y          z")
    w("_" * 40)
    for n, x in joints:
        w(i(6, n) + f(11, 2, length(x, u)) + f(11, 2, 0.0) + b(11))
    sep(); sep()
    w("Support Joints")
    if imperial(u):
        w("                                       Displacements [inch] or")
        w("                 Restraints          Spring constants [Kips/inch]")
    else:
        w("                                        Displacements [mm] or")
        w("                 Restraints            Spring constants [kN/cm]")
    w("Joint No.   rx ry rz  mx my mz          Dx         Dy         Dz")
    w("_" * 67)
    # plane frame: x, y, blanks for z, blanks for rx and ry, then rz
    w(i(6, 1) + b(7) + "R" + b(2) + "R" + b(3) + b(7) + b(2) + "R" + b(2) + b(11) * 3)
    sep(); sep()
    w("Member Data")
    sep()
    w(" Member Begin   End   Section        Material     Hinge  Angle  Length")
    w("_" * 71)
    dec = 0 if u in (2, 6) else 2
    for n, a, e in members:
        w(i(5, n) + i(7, a) + i(7, e) + b(3) + t(13, "IPE300") + b(2) + t(13, "S235")
          + b(3) + "0" + b(3) + i(4, 0) + f(8, dec, length(2.0, u)))
    sep(); sep()
    w({1: "Joint Loads [kN] and Moments [kNm]", 2: "Joint Loads [kN] and Moments [kNm]",
       3: "Joint Loads [Kips] and Moments [Kips-ft]", 4: "Joint Loads [Kips] and Moments [Kips-ft]",
       5: "Joint Loads [kg] and Moments [kgm]", 6: "Joint Loads [kg] and Moments [kgm]"}[u])
    sep()
    w(" Joint No.   Fx        Fy        Fz        Mx        My        Mz")
    w("_" * 70)
    case = lambda c, fac: "Load Combination" + i(2, c) + ": " + "LoadCase %d" % c + "  Loadfactor: " + f(5, 3, fac)
    for c in (1, 3, 4, 5, 6, 7, 8, 9):  # case 2 has factor 0 and no joint loads
        w(case(c, 1.0))
        if c == 1:
            w(i(5, 3) + f(12, 2, force(-F, u)) + f(10, 2, force(-P, u)) + b(10) + b(20)
              + f(10, 2, moment(0.0, u)))
    sep(); sep()
    w("Member Load")
    sep()
    w("Member  Case  L/G      qx        qy        qz      Distance")
    w("_" * 62)
    for c in range(1, 10):
        w(case(c, 0.0 if c == 2 else 1.0))
        if c == 2:
            # type 5 in kN/m; its distances are lengths
            w(i(5, 1) + i(5, 5) + b(5) + "G" + f(10, 2, lineload(0, u)) + f(10, 2, lineload(-2, u))
              + f(10, 2, lineload(0, u)) + f(10, 2, length(0.5, u)))
            w(f(26, 2, lineload(0, u)) + f(10, 2, lineload(-4, u)) + f(10, 2, lineload(0, u))
              + f(10, 2, length(1.0, u)))
            # type 3: no distance
            w(i(5, 2) + i(5, 3) + b(5) + "L" + f(10, 2, lineload(0, u)) + f(10, 2, lineload(-1.5, u))
              + f(10, 2, lineload(0, u)))
    sep(); sep()
    # sections
    w("Section Data")
    if imperial(u):
        w("               [in2]    [in4]     [in4]    [in4]   [in]  [in]  [lb/ft]")
    else:
        w("               [cm2]    [cm4]     [cm4]    [cm4]   [mm]  [mm]  [kg/m]")
    w("Name             Ax       Ix        Iy        It     ex    ey     M  ")
    w("_" * 71)
    if imperial(u):
        ax = sec["Ax"] / INCM / INCM
        i4 = lambda v: v / INCM / INCM / INCM / INCM
        mm = lambda v: v / INMM
        mass = sec["M"] * FT / LB
    else:
        ax, i4, mm, mass = sec["Ax"], (lambda v: v), (lambda v: v), sec["M"]
    w(t(12, "IPE300") + f(7, 2, ax) + f(10, 2, i4(sec["Ix"])) + f(10, 2, i4(sec["Iy"]))
      + f(10, 2, i4(sec["It"])) + f(7, 1, mm(sec["Ex"])) + f(7, 1, mm(sec["Ey"])) + f(7, 2, mass))
    sep(); sep()
    w("Material Data")
    w(b(12))
    if imperial(u):
        w("Name           E [kip/in2]  G [kip/in2]  Re [kip/in2] alfa [106 1/K]")
        mod = lambda v: v / KIP * INCM * INCM
    else:
        w("Name           E [kN/cm2]   G [kN/cm2]   Re [N/mm2]   alfa [106 1/K]")
        mod = lambda v: v
    w("_" * 69)
    w(t(12, "S235") + f(10, 0, mod(E)) + f(14, 0, mod(Gm)) + f(10, 2, stress(Re, u)) + f(16, 2, alpha))
    sep(); sep()
    w("Material List")
    sep()
    w({1: " Member Section        Material     Length [m]   Weight [kg]",
       5: " Member Section        Material     Length [m]   Weight [kg]",
       2: " Member Section        Material     Length [mm]  Weight [kg]",
       6: " Member Section        Material     Length [mm]  Weight [kg]",
       3: " Member Section        Material     Length [ft]  Weight [Lbs]",
       4: " Member Section        Material     Length [in]  Weight [Lbs]"}[u])
    w("_" * 64)
    for n, a, e in members:
        w(i(5, n) + b(3) + t(13, "IPE300") + b(2) + t(13, "S235") + f(8, dec, length(2.0, u))
          + f(14, 3, weight(42.2 * 2, u)))
    sep(); sep()
    w("Total Weight: " + f(14, 3, weight(42.2 * 4, u)))
    sep(); sep()

    # results
    w("2D Frame")
    sep()
    w("Joint Displacements [inch] and Rotations [\xb0]" if imperial(u)
      else "Joint Displacements [mm] and Rotations [\xb0]")
    sep()
    w(" Joint     x-displ   y-displ   z-displ    x-rot     y-rot     z-rot")
    w("_" * 69)
    for n, _ in joints:
        dx, dy, rz = disp[n]
        w(i(5, n) + f(12, 3, displ(dx, u)) + f(10, 3, displ(dy, u)) + b(10) + b(20)
          + f(10, 3, rz * 57.29577951307855))
    sep(); sep()
    w({1: "Member Forces [kN] and Moments [kNm]", 2: "Member Forces [kN] and Moments [kNm]",
       3: "Member Forces [Kips] and Moments [Kips-ft]", 4: "Member Forces [Kips] and Moments [Kips-ft]",
       5: "Member Forces [kg] and Moments [kgm]", 6: "Member Forces [kg] and Moments [kgm]"}[u])
    sep()
    w(" Member Joint     Fx       Fy       Fz       Mx       My       Mz")
    w("_" * 69)
    for n, a, e in members:
        ef = end_forces[n]
        for k, j in ((0, a), (6, e)):
            w(i(5, n) + i(7, j) + f(9, 2, force(ef[k], u)) + f(9, 2, force(ef[k + 1], u)) + b(9) + b(18)
              + f(9, 2, moment(ef[k + 5], u)))
    sep(); sep()
    w("Member Stress [Kips/inch\xb2]" if imperial(u) else "Member Stress [N/mm\xb2]")
    sep()
    w(" Member Joint    SAx     SDy     SDz     STx     SBy     SBz    SRes")
    w("_" * 70)
    # sigma = N/A, tau = V S / (t I), sigma_b = M / (I / e); at the extreme fibre
    # the axial and bending stresses add: sqrt((|sigma| + |sigma_b|)^2 + 3 tau^2)
    for n, a, e in members:
        ef = end_forces[n]
        for k, j in ((0, a), (6, e)):
            sax = 10 * ef[k] / sec["Ax"]
            sdy = 10 * ef[k + 1] * sec["Sx"] / (sec["Tw"] / 10 * sec["Ix"])
            sbz = ef[k + 5] / sec["Ix"] * sec["Ex"] * 100
            sres = math.sqrt((abs(sax) + abs(sbz)) ** 2 + 3 * sdy * sdy)
            w(i(5, n) + i(7, j) + f(8, 1, stress(sax, u)) + f(8, 1, stress(sdy, u)) + b(8) + b(16)
              + f(8, 1, stress(sbz, u)) + f(8, 1, stress(sres, u)))
    sep(); sep()
    w("Buckling Stress [Kips/inch\xb2] and Buckling Force [Kips]" if imperial(u)
      else "Buckling Stress [N/mm\xb2] and Buckling Force [kN]")
    w("                                          Maximum          Maximum")
    w(" Member begin   end    Limit- Slenderness   Buckl. Stress   Buckl. F.")
    w("_" * 71)
    pi = 3.1416
    lam_e = pi * math.sqrt(10 * E / (0.7 * Re))
    lam = 100 * 2.0 * 2.0 / math.sqrt(sec["Iy"] / sec["Ax"])  # beta 2, L 2 m, weak axis
    assert lam >= lam_e
    sk = pi * pi * 10 * E / lam ** 2 / 2.5 * 1.5
    nk = sk * sec["Ax"] / 10
    sig = 10 * F / sec["Ax"]
    for n, a, e in members:
        w(i(5, n) + i(7, a) + i(7, e) + f(10, 1, lam_e) + f(9, 1, lam) + f(10, 1, stress(sk, u))
          + f(10, 1, stress(sig, u)) + f(10, 2, nk / KIP if imperial(u) else nk))
    sep(); sep()
    w({1: "Reaction Forces [kN] and Moments [kNm]", 2: "Reaction Forces [kN] and Moments [kNm]",
       3: "Reaction Forces [Kips] and Moments [Kips-ft]", 4: "Reaction Forces [Kips] and Moments [Kips-ft]",
       5: "Reaction Forces [kg] and Moments [kgm]", 6: "Reaction Forces [kg] and Moments [kgm]"}[u])
    sep()
    w(" Joint      Rx        Ry        Rz        Rmx       Rmy       Rmz")
    w("_" * 69)
    w(i(5, 1) + f(11, 2, force(F, u)) + f(10, 2, force(P, u)) + b(10) + b(20) + f(10, 2, moment(4 * P, u)))
    # the internal forces of member 2
    w({1: "Axial- and Shear Forces [kN], Moments [kNm] , Deflection [mm]",
       2: "Axial- and Shear Forces [kN], Moments [kNm] , Deflection [mm]",
       3: "Axial- and Shear Forces [Kips], Moments [Kips-ft] , Deflection [inch]",
       4: "Axial- and Shear Forces [Kips], Moments [Kips-ft] , Deflection [inch]",
       5: "Axial- and Shear Forces [kg], Moments [kgm] , Deflection [mm]",
       6: "Axial- and Shear Forces [kg], Moments [kgm] , Deflection [mm]"}[u])
    sep()
    w("Member No. 2:       Joint No. 2 to 3")
    sep()
    w(" distance     N        Ty        Mz        fy")
    w("_" * 49)
    for k in range(3):
        w(f(7, 2, k * length(2.0 / 2, u)) + f(10, 2, force(-F, u)) + f(10, 2, force(P, u))
          + f(10, 2, moment(-P * (2 - k), u)) + f(10, 2, displ(V(2 + k), u)))
    sep()
    return "".join(line + "\r\n" for line in out)


if __name__ == "__main__":
    for u in range(1, 7):
        with open("report_cantilever_%d.txt" % u, "wb") as fh:
            fh.write(report(u).encode("cp1252"))
