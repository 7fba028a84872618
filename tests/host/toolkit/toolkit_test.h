// What the toolkit's tests share: fixed-size blocks for geometry, an event
// log filled by receivers, and a few controls bound to variables.
#pragma once

#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "platform/velkit.h"
#include "support/handler.h"

#include <QApplication>
#include <QRect>
#include <QWidget>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace tktest {

using Log = std::vector<std::string>;

/// An empty panel asking for exactly `ancho` x `alto`: its geometry is known.
inline Panel_t* bloque(const char* nombre, uint16_t ancho, uint16_t alto)
{
    Panel_t* p = panel_crea(nombre);
    comp_setDimMinimaExigida(panel_getComp(p), ancho, alto);
    return p;
}

/// A panel holding `hijos` in order, with `disposicion` (a plain stack when null).
inline Panel_t* panel_con(const char* nombre, std::initializer_list<Componente_t*> hijos,
                          Disposicion_t* disposicion = nullptr)
{
    Panel_t* p = disposicion != nullptr ? panel_creaConDisposicion(nombre, disposicion) : panel_crea(nombre);
    for (Componente_t* h : hijos)
        panel_anade(p, h);
    return p;
}

inline Componente_t* comp(Panel_t* panel)
{
    return panel_getComp(panel);
}

/// `panel` inside a panel that packs it into its top left corner, so that it
/// keeps its natural size whatever room the dialog has.
inline Panel_t* suelto(Panel_t* panel)
{
    Panel_t* fuera = panel_con("suelto", {comp(panel)});
    panel_alinearPegado(fuera, vk_alinea::izquierda);
    panel_alinearPegado(fuera, vk_alinea::arriba);
    return fuera;
}

inline void anota(Evento_t* evento, Log* log, const char* quien)
{
    log->push_back(std::string(quien) + ":" + std::to_string(evtcomp_getEvento(evento)));
}

inline void anota_accion(Evento_t*, Log* log, const char* quien)
{
    log->push_back(std::string(quien) + ":action");
}

/// Logs each of `codigos` raised on `c` as "name:code".
inline void escucha(Componente_t* c, Log& log, std::initializer_list<uint32_t> codigos)
{
    for (uint32_t codigo : codigos)
        vk::on_event<anota>(c, codigo, &log, comp_getNombre(c));
}

/// A number edit titled "Storeys", bound to `dato`.
inline Componente_t* edit_numero(const char* nombre, uint32_t* dato, uint32_t minimo, uint32_t maximo)
{
    return editulon_getComp(nousar_editulon_crea_u(nombre, dato, minimo, maximo, 1, VK_SIN_UNIDAD, u"Storeys", 6));
}

/// A button that runs `H(event, args...)` when pressed.
template <auto H, class... A>
Componente_t* boton(const char* nombre, A... argumentos)
{
    return boton_crea_u(nombre, u"Go", vk::action_receiver<H>(argumentos...));
}

inline int ventanas_visibles()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible() ? 1 : 0;
    return n;
}

/// Geometry of `path` relative to the top left corner of `base`.
inline QRect relativa(const vktest::User& u, const std::string& path, const std::string& base)
{
    return u.geometry(path).translated(-u.geometry(base).topLeft());
}

} // namespace tktest

// Readable geometry in failure messages.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << "x" << s.height();
}
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << "(" << p.x() << "," << p.y() << ")";
}
