#!/usr/bin/python3
"""Writes what a screen reader is offered over the accessibility bus, one
event a line: the event, the role, the name and the description of its
object, and the roles of the object's ancestors from the application down
(as "application/filler/panel"), separated by tabs. Ends by itself after the
given seconds. With "ajat", each line begins with the time it was seen, in
seconds since the epoch.

    kuuntelija.py FILE SECONDS [ajat]
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

KIRJATTAVAT = ["object:state-changed:showing", "object:state-changed:focused"]
# Listened to as a screen reader does, so that the bus sends them and the name
# kept of an object is dropped when it changes; not written.
MUUT = ["object:property-change:accessible-name", "object:property-change:accessible-description"]


def main():
    polku, sekunnit = sys.argv[1], int(sys.argv[2])
    ajat = sys.argv[3:] == ["ajat"]
    tiedosto = open(polku, "w", encoding="utf-8", buffering=1)

    def kirjaa(tapahtuma):
        if tapahtuma.type not in KIRJATTAVAT or not tapahtuma.detail1:
            return
        kohde = tapahtuma.source
        try:
            kentat = [kohde.get_role_name(), kohde.get_name(), kohde.get_description()]
            esivanhemmat = []
            vanhempi = kohde.get_parent()
            while vanhempi is not None and len(esivanhemmat) < 20:
                esivanhemmat.insert(0, vanhempi.get_role_name())
                vanhempi = vanhempi.get_parent()
            kentat.append("/".join(esivanhemmat))
        except GLib.Error:
            return  # gone before it could be asked
        rivi = "\t".join([tapahtuma.type] + [k.replace("\n", " ") for k in kentat])
        if ajat:
            rivi = "%.6f\t%s" % (time.time(), rivi)
        tiedosto.write(rivi + "\n")

    kuuntelija = Atspi.EventListener.new(kirjaa)
    for tyyppi in KIRJATTAVAT + MUUT:
        kuuntelija.register(tyyppi)
    GLib.timeout_add_seconds(sekunnit, Atspi.event_quit)
    tiedosto.write("READY\n")
    Atspi.event_main()


main()
