#!/usr/bin/python3
"""Writes the tree of each window of a program as a screen reader finds it
over the accessibility bus, in the lines that the UI Automation stand-in of
the Windows checks writes (UiaSijainen.cpp), so that one check reads both:

    tree     ROLE:NAME                      a window
    element  DEPTH ROLE:NAME [description=TEXT] focusable=0|1
                                            each object of it, depth first
    end

ROLE is the bus's role name, as "push button".

    puu.py PID
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def yhdella_rivilla(teksti):
    return (teksti or "").replace("\n", " ").replace("\t", " ")


def elementti(kohde):
    return kohde.get_role_name() + ":" + yhdella_rivilla(kohde.get_name())


def kirjoita(kohde, syvyys):
    tila = kohde.get_state_set()
    fokusoitava = 1 if tila.contains(Atspi.StateType.FOCUSABLE) else 0
    kuvaus = yhdella_rivilla(kohde.get_description()).strip()
    kentat = [elementti(kohde)] + (["description=" + kuvaus] if kuvaus else [])
    print("element\t%d\t%s\tfocusable=%d" % (syvyys, "\t".join(kentat), fokusoitava))
    for i in range(kohde.get_child_count()):
        lapsi = kohde.get_child_at_index(i)
        if lapsi is not None:
            kirjoita(lapsi, syvyys + 1)


def main():
    pid = int(sys.argv[1])
    Atspi.set_timeout(10000, 15000)
    tyopoyta = Atspi.get_desktop(0)
    for i in range(tyopoyta.get_child_count()):
        sovellus = tyopoyta.get_child_at_index(i)
        if sovellus is None or sovellus.get_process_id() != pid:
            continue
        for j in range(sovellus.get_child_count()):
            ikkuna = sovellus.get_child_at_index(j)
            if ikkuna is None or not ikkuna.get_state_set().contains(Atspi.StateType.SHOWING):
                continue
            print("tree\t" + elementti(ikkuna))
            kirjoita(ikkuna, 0)
            print("end")


main()
