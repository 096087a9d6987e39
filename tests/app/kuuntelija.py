#!/usr/bin/python3
"""Writes what the program tells over the accessibility bus, one event a
line with tab-separated fields, for the whole-program checks to wait on:

    fokus     WINDOW ROLE NAME DESCRIPTION ANCESTORS PID ID   a control got the focus
    ilmoitus  WINDOW ROLE NAME DESCRIPTION ANCESTORS PID ID   a notification is shown
    teksti    WINDOW ROLE NAME TEXT PID ID                    a field's text changed
    piilossa  WINDOW PID ID                                   a window was hidden
    kadonnut  EVENT ERROR                                     an event whose object
                                                              could not be asked

WINDOW names the window by its kind and its push buttons, as in
"alert:OK" or "filler:Parhaat,Jatka,Sulje"; ANCESTORS are the roles above
the control from the application down, as "application/filler/panel"; PID
is the program's process and ID the window's own number, which tells two
boxes of the same kind apart. The
line READY comes first, once the listener is registered. Ends by itself
after the given seconds. With "ajat", each line after READY begins with the
time it was seen, in seconds since the epoch, and a tab.

    kuuntelija.py FILE SECONDS [ajat]
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

FOKUS = "object:state-changed:focused"
NAKYY = "object:state-changed:showing"
TEKSTI = ["object:text-changed:insert", "object:text-changed:delete"]
# Listened to as a screen reader does, so that the bus sends them and the name
# kept of an object is dropped when it changes; not written.
MUUT = ["object:property-change:accessible-name", "object:property-change:accessible-description"]


def ikkunan_kohde(kohde):
    """The window the object belongs to: the child of the application."""
    vanhempi = kohde.get_parent()
    while vanhempi is not None and vanhempi.get_role() != Atspi.Role.APPLICATION:
        kohde, vanhempi = vanhempi, vanhempi.get_parent()
    return kohde


def painikkeet(kohde, loydetyt, syvyys=0):
    if syvyys > 12:
        return
    for i in range(kohde.get_child_count()):
        lapsi = kohde.get_child_at_index(i)
        if lapsi is None:
            continue
        if lapsi.get_role() == Atspi.Role.PUSH_BUTTON:
            if lapsi.get_name():
                loydetyt.append(lapsi.get_name())
        else:
            painikkeet(lapsi, loydetyt, syvyys + 1)


tunnukset = {}  # (process, window object path) -> its name in the lines


def ikkunan_nimi(ikkuna):
    polku = (ikkuna.get_process_id(), ikkuna.path)
    if polku not in tunnukset:
        loydetyt = []
        painikkeet(ikkuna, loydetyt)
        tunnukset[polku] = ikkuna.get_role_name() + ":" + ",".join(loydetyt)
    return tunnukset[polku]


def esivanhemmat(kohde):
    roolit = []
    vanhempi = kohde.get_parent()
    while vanhempi is not None and len(roolit) < 20:
        roolit.insert(0, vanhempi.get_role_name())
        vanhempi = vanhempi.get_parent()
    return "/".join(roolit)


def yhdella_rivilla(teksti):
    return (teksti or "").replace("\n", " ").replace("\t", " ")


def rivi(tapahtuma):
    kohde = tapahtuma.source
    if tapahtuma.type == FOKUS and tapahtuma.detail1:
        laji = "fokus"
    elif tapahtuma.type == NAKYY and kohde.get_role() == Atspi.Role.NOTIFICATION:
        if not tapahtuma.detail1:
            return None
        laji = "ilmoitus"
    elif tapahtuma.type == NAKYY and not tapahtuma.detail1:
        if kohde.get_parent() is None or kohde.get_parent().get_role() != Atspi.Role.APPLICATION:
            return None
        return ["piilossa", ikkunan_nimi(kohde)] + tunnisteet(kohde)
    elif tapahtuma.type in TEKSTI:
        sisalto = Atspi.Text.get_text(kohde, 0, Atspi.Text.get_character_count(kohde))
        ikkuna = ikkunan_kohde(kohde)
        return ["teksti", ikkunan_nimi(ikkuna), kohde.get_role_name(), kohde.get_name(),
                sisalto] + tunnisteet(ikkuna)
    else:
        return None
    ikkuna = ikkunan_kohde(kohde)
    return [laji, ikkunan_nimi(ikkuna), kohde.get_role_name(), kohde.get_name(),
            kohde.get_description(), esivanhemmat(kohde)] + tunnisteet(ikkuna)


def tunnisteet(ikkuna):
    return [str(ikkuna.get_process_id()), ikkuna.path.rsplit("/", 1)[-1]]


def main():
    polku, sekunnit = sys.argv[1], int(sys.argv[2])
    ajat = sys.argv[3:] == ["ajat"]
    tiedosto = open(polku, "w", encoding="utf-8", buffering=1)

    def kirjaa(tapahtuma):
        nahty = time.time()  # before the questions to the bus below
        try:
            kentat = rivi(tapahtuma)
        except GLib.Error as virhe:
            # Gone before it could be asked: written for the record only.
            kentat = ["kadonnut", tapahtuma.type, virhe.message]
        if kentat:
            if ajat:
                kentat.insert(0, "%.6f" % nahty)
            tiedosto.write("\t".join(yhdella_rivilla(k) for k in kentat) + "\n")

    # A program slowed by a loaded machine or by the sanitizers may take longer
    # than the library's 0.8 s to answer; its event would then be lost.
    Atspi.set_timeout(10000, 15000)
    kuuntelija = Atspi.EventListener.new(kirjaa)
    for tyyppi in [FOKUS, NAKYY] + TEKSTI + MUUT:
        kuuntelija.register(tyyppi)
    GLib.timeout_add_seconds(sekunnit, Atspi.event_quit)
    tiedosto.write("READY\n")
    Atspi.event_main()


main()
