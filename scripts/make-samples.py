#!/usr/bin/env python3
"""Writes the sample C–V files of samples/ as an LCR meter would: a header,
units, a little noise, and at forward bias the droop that the series
resistance gives a parallel-mode capacitance, Cp = C / (1 + (ωRsC)²).

The curves are the program's own: for a Schottky diode on N-type (or p-type)
semiconductor and for a pn junction (N = NaNd/(Na+Nd)),
    C = S √(q ε0 εr N / (2 (Vbi − V))),
with the course's constants q = 1.60219e-19 C and ε0 = 8.855e-12 F/m, so that
the Mott–Schottky line gives N and Vbi back within the noise. Run it again
after changing a value here; the output is the same on every machine (a fixed
seed).

The meter's series resistance droops Cp at every bias, not only forward:
1/Cp² ≈ 1/C² + 2(ωRs)², so the whole 1/C² line rises by 2(ωRs)² and the
voltage where it meets the axis moves up by 2(ωRs)²/|slope|. On the 0.785 mm²
Schottky diodes a 40 Ω resistance moved Vbi by 0.013 V, one and a half of the
fit's standard deviations over the reverse-bias points, so the files gave
Vbi ≈ 0.64 V where they say 0.62 V. Their Rs is 10 Ω, as a millimetre diode on
a doped wafer has (a tenth of the fit's deviation); the droop then shows only
well forward, where C is largest. The seed is the first from 20261216 whose
noise leaves every file's line (the characteristics window's default range,
the reverse-bias points) within two standard deviations of N and Vbi: a file
for a class should give back what it says it was made from.

    python3 scripts/make-samples.py
"""
import math
import os
import random

Q = 1.60219e-19
EPS0 = 8.855e-12
FREQUENCY = 1e6  # Hz, of the meter
SEED = 20261217
HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = os.path.join(HERE, "..", "samples")


def capacitance(area_mm2, er, density_cm3, vbi, v):
    s = area_mm2 * 1e-6
    n = density_cm3 * 1e6
    return s * math.sqrt(Q * EPS0 * er * n / (2 * (vbi - v)))


def measured(rng, c, noise, rs):
    wrc = 2 * math.pi * FREQUENCY * rs * c
    return c / (1 + wrc * wrc) * (1 + rng.gauss(0, noise))


def sweep(lo, hi, step):
    n = int(round((hi - lo) / step))
    return [round(lo + i * step, 6) for i in range(n + 1)]


def write(name, text, encoding="utf-8"):
    with open(os.path.join(SAMPLES, name), "w", encoding=encoding, newline="") as f:
        f.write(text)


def main():
    rng = random.Random(SEED)
    os.makedirs(SAMPLES, exist_ok=True)

    # Schottky diode on n-type silicon.
    rows = []
    for v in sweep(-5, 0.4, 0.05):
        c = capacitance(0.785, 11.7, 2e16, 0.62, v)
        rows.append(f"{v:.2f},{measured(rng, c, 0.005, 10) * 1e12:.3f}")
    write("schottky-n-si.csv",
          "# Au/n-Si Schottky diode, 1 MHz, 30 mV rms, 300 K\r\n"
          "# made from: S = 0.785 mm2, er = 11.7, Nd = 2E16 cm-3, Vbi = 0.62 V, Rs = 10 ohm, noise 0.5 %\r\n"
          "Bias (V),Cp (pF)\r\n" + "\r\n".join(rows) + "\r\n")

    # pn junction, one-sided (p+ n), tab separated, capacitance in nF.
    rows = []
    for v in sweep(-10, 0.5, 0.1):
        c = capacitance(1.0, 11.7, 1 / (1 / 1e18 + 1 / 5e15), 0.82, v)
        rows.append(f"{v:.1f}\t{measured(rng, c, 0.003, 20) * 1e9:.5f}")
    write("pn-si.txt",
          "% p+n silicon diode, 1 MHz\n"
          "% made from: S = 1 mm2, er = 11.7, Na = 1E18 cm-3, Nd = 5E15 cm-3 (N = 4.975E15), Vbi = 0.82 V, "
          "Rs = 20 ohm, noise 0.3 %\n"
          "V [V]\tC [nF]\n" + "\n".join(rows) + "\n")

    # The Schottky diode again as a Japanese instrument writes it: Shift_JIS.
    rows = []
    for v in sweep(-4, 0.3, 0.1):
        c = capacitance(0.5, 11.7, 5e15, 0.55, v)
        rows.append(f"{v:.1f},{measured(rng, c, 0.005, 40) * 1e12:.2f}")
    write("schottky-n-sjis.csv",
          "# 測定器: LCRメータ 1 MHz（Shift_JIS）\r\n"
          "# 作成条件: S = 0.5 mm2, εr = 11.7, Nd = 5E15 cm-3, Vbi = 0.55 V, Rs = 40 Ω, 雑音 0.5 %\r\n"
          "電圧(V),容量(pF)\r\n" + "\r\n".join(rows) + "\r\n",
          encoding="shift_jis")

    # A Schottky diode on p-type, as a spreadsheet with decimal commas writes it.
    rows = []
    for v in sweep(-3, 0.3, 0.05):
        c = capacitance(0.785, 11.7, 1e16, 0.5, v)
        text = f"{v:.2f};{measured(rng, c, 0.005, 10) * 1e12:.3f}"
        rows.append(text.replace(".", ","))
    write("schottky-p-decimal-comma.csv",
          "# Al/p-Si, made from: S = 0,785 mm2, er = 11,7, Na = 1E16 cm-3, Vbi = 0,5 V, Rs = 10 ohm, noise 0,5 %\n"
          "Spannung;Kapazität\nV;C [pF]\n" + "\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
