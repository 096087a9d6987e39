#!/usr/bin/python3
"""The delay from a question's appearance to its last spoken word, from the log
of one screen reader's run (tests/app/koko_ohjelma.sh NOPSA orca LOG, whose
steps are bench/orca_ajo.sh). A question appears when the program tells it (a notification) or, as a window
opens, when the key that opens the window is pressed. Its last word is heard
when the message that holds it has played up to the question's end: that part
is rendered by espeak-ng at the run's rate and its length taken. Prints one
line a question and the figures for each activity; never fails on them.

    orca_viive.py LOG [RATE]
"""
import array
import statistics
import subprocess
import sys
import tempfile
import wave

# A 16-bit sample this close to zero is silence.
HILJAINEN = 100


def kesto(teksti, nopeus):
    """Seconds from the start until the last word of the text has sounded, as
    espeak-ng says it in Finnish: the pause that it adds after a sentence is
    not part of the word."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        subprocess.run(["espeak-ng", "-v", "fi", "-s", str(nopeus), "-w", wav.name, "--", teksti],
                       check=True, stderr=subprocess.DEVNULL)
        with wave.open(wav.name) as aani:
            naytteet = array.array("h", aani.readframes(aani.getnframes()))
            if sys.byteorder == "big":
                naytteet.byteswap()
            kuuluva = max((i for i, n in enumerate(naytteet) if abs(n) > HILJAINEN), default=0)
            return (kuuluva + 1) / aani.getframerate()


def lue(polku):
    puheet, teot, ilmoitukset = [], [], []
    for rivi in open(polku, encoding="utf-8"):
        kentat = rivi.rstrip("\n").split("\t")
        if kentat[0] == "alku":
            puheet.append({"alku": float(kentat[1]), "teksti": kentat[3], "loppu": None})
        elif kentat[0] == "loppu" and puheet:
            puheet[-1]["loppu"] = float(kentat[1])
        elif kentat[0] == "teko":
            teot.append((float(kentat[1]), kentat[2]))
        elif len(kentat) > 4 and kentat[1] == "ilmoitus":
            # The listener's line with its time: TIME ilmoitus WINDOW ROLE NAME ...
            ilmoitukset.append((float(kentat[0]), kentat[4]))
    return puheet, teot, ilmoitukset


def main():
    polku = sys.argv[1]
    nopeus = int(sys.argv[2]) if len(sys.argv) > 2 else 170
    puheet, teot, ilmoitukset = lue(polku)
    # The appearances: (time, activity, the question's text or None for the
    # first one spoken after the time).
    ilmestyy = []
    laji = ""
    for aika, teko in teot:
        if teko in ("TV", "IM", "kertotaulu", "alkeet"):
            laji = teko
        if teko in ("kysymysikkuna", "alkeet"):
            ilmestyy.append((aika, laji, None))
    for aika, nimi in ilmoitukset:
        laji = max(((a, t) for a, t in teot if a <= aika and t in ("TV", "IM", "kertotaulu", "alkeet")),
                   default=(0, "?"))[1]
        if "?" in nimi:
            # The question is the sentence that ends in the question mark;
            # Orca may speak a sentence before it as a message of its own.
            ilmestyy.append((aika, laji, nimi[: nimi.index("?") + 1].split(". ")[-1]))
    ilmestyy.sort()
    viiveet = {}
    for aika, laji, kysymys in ilmestyy:
        for i, puhe in enumerate(puheet):
            if puhe["alku"] < aika - 0.05 or "?" not in puhe["teksti"]:
                continue
            if kysymys is not None and kysymys not in puhe["teksti"]:
                continue
            osa = puhe["teksti"][: puhe["teksti"].index("?") + 1]
            loppu = puhe["alku"] + kesto(osa, nopeus)
            seuraava = puheet[i + 1]["alku"] if i + 1 < len(puheet) else None
            katkaistu = puhe["loppu"] is None and seuraava is not None and seuraava < loppu
            tila = "CUT" if katkaistu else "%.1f s" % (loppu - aika)
            print("%-10s %-8s heard %r" % (laji, tila, puhe["teksti"]))
            if not katkaistu:
                viiveet.setdefault(laji, []).append(loppu - aika)
            break
        else:
            print("%-10s never   %r" % (laji, kysymys))
    print()
    for laji, luvut in viiveet.items():
        print("%-10s questions %2d  delay to the last word: median %.1f s, max %.1f s"
              % (laji, len(luvut), statistics.median(luvut), max(luvut)))


main()
