// Menu trees.
#include "host/toolkit/arbmenu_qt.h"

#include "host/toolkit/componente_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/imagen.h"
#include "support/check.h"

#include <QString>

#include <algorithm>

// Builds menu trees whose nodes may hang from several menus at once, and runs the receivers of a
// picked entry. Nodes are counted by reference: a new one carries a floating reference that its
// first menu takes over, and each later menu adds its own. A change to a node goes through cambia,
// which tells the node's observers and then climbs through padres, so whoever follows a menu hears
// of changes below it. A node's destructor tells the observers it is going and releases its
// entries.
VK_MODULO("velkit menus")

namespace {

std::u16string u16(const WCHAR* texto)
{
    return texto != nullptr ? std::u16string(texto) : std::u16string();
}

// Takes the caller's line so that the report points at the function that got the null node, not at
// this helper.
bool valido(ArbolMenu_t* nodo, int linea)
{
    if (nodo == nullptr) {
        REPORT_TEXT_AT("(nodo) != NULL", linea);
        return false;
    }
    return true;
}

} // namespace

ArbolMenu_t::~ArbolMenu_t()
{
    // Walks a copy, since an observer may call vk_arbmenu_olvida from its callback and so change
    // the list.
    for (auto& o : std::vector<Observador>(observadores))
        o.avisa(false);
    for (ArbolMenu_t* h : opciones) {
        auto& p = h->padres;
        // Unlinks before releasing: an entry that survives in another menu must not climb to this
        // one when it changes. One link goes per pass, so an entry added twice loses both links
        // and both references.
        p.erase(std::find(p.begin(), p.end(), this));
        ArbolMenu_t* hijo = h;
        arbmenu_destruye(&hijo);
    }
    imagen_destruye(&icono);
}

void ArbolMenu_t::cambia()
{
    for (auto& o : std::vector<Observador>(observadores))
        o.avisa(true);
    for (ArbolMenu_t* p : std::vector<ArbolMenu_t*>(padres))
        p->cambia();
}

void vk_arbmenu_observa(ArbolMenu_t* nodo, const void* quien, std::function<void(bool)> avisa)
{
    if (valido(nodo, __LINE__))
        nodo->observadores.push_back({quien, std::move(avisa)});
}

// Drops whatever quien registered on the node. Null is accepted without a report, unlike in
// vk_arbmenu_observa.
void vk_arbmenu_olvida(ArbolMenu_t* nodo, const void* quien)
{
    if (nodo == nullptr)
        return;
    auto& o = nodo->observadores;
    o.erase(std::remove_if(o.begin(), o.end(), [quien](const auto& x) { return x.quien == quien; }), o.end());
}

void vk_arbmenu_ejecuta(ArbolMenu_t* nodo, Componente_t* origen)
{
    if (!valido(nodo, __LINE__) || !nodo->activo)
        return;
    const VkDespacho despacho;
    if (nodo->conmutable) {
        nodo->pulsado = !nodo->pulsado;
        nodo->cambia();
    }
    Evento_t evento{origen, 0, false, nullptr};
    // The count is taken before the first call: with two receivers, a third added by the first
    // waits for the next pick. The second test ends the loop if the list shrinks meanwhile.
    const size_t n = nodo->receptores.size();
    for (size_t i = 0; i < n && i < nodo->receptores.size(); ++i) {
        Receptor_t* r = nodo->receptores[i].get();
        r->manejador(&evento, r->bloque);
        if (evento.parar)
            break;
    }
}

ArbolMenu_t* arbmenu_creaMenu_u(const char* nombre, const WCHAR* texto)
{
    auto* m = new ArbolMenu_t;
    m->nombre = nombre != nullptr ? nombre : "";
    m->texto = u16(texto);
    return m;
}

ArbolMenu_t* arbmenu_creaMenu(const char* nombre, const char* texto)
{
    const std::u16string t = vk_qstring(texto).toStdU16String();
    return arbmenu_creaMenu_u(nombre, t.c_str());
}

// The node takes over icono and receptor; the texts are copied. The unnamed parameters have no
// effect.
ArbolMenu_t* arbmenu_creaOpcionConVisibilidad_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor,
                                                uint32_t, uint32_t, Imagen_t* icono, const WCHAR* tooltip,
                                                qzbool conmutable, uint32_t, uint32_t)
{
    ArbolMenu_t* o = arbmenu_creaMenu_u(nombre, texto);
    o->icono = icono;
    o->tooltip = u16(tooltip);
    o->conmutable = conmutable == CIERTO;
    if (receptor != nullptr)
        arbmenu_anadeReceptorAccion(o, receptor);
    return o;
}

// A node must not end up below itself, because cambia climbs the parents recursively and would not
// end.
void arbmenu_anade(ArbolMenu_t* menu, ArbolMenu_t* nodo)
{
    if (!valido(menu, __LINE__) || !valido(nodo, __LINE__))
        return;
    // The creator's reference passes to the first menu: a node in two menus counts 1, then 2, and
    // is deleted when the second of them lets go.
    if (nodo->flotante)
        nodo->flotante = false;
    else
        ++nodo->referencias;
    menu->opciones.push_back(nodo);
    nodo->padres.push_back(menu);
    menu->cambia();
}

// Gives up one reference and clears the caller's pointer, even when the node lives on in some
// menu.
void arbmenu_destruye(ArbolMenu_t** nodo)
{
    REQUIRE_TEXT(nodo != nullptr && *nodo != nullptr, "(nodo) != NULL");
    ArbolMenu_t* n = *nodo;
    *nodo = nullptr;
    n->flotante = false;
    if (--n->referencias == 0)
        delete n;
}

// Takes ownership of receptor in all cases: one that cannot be attached, for a null node or
// another type, is deleted here.
void arbmenu_anadeReceptorAccion(ArbolMenu_t* nodo, ReceptorAccion_t* receptor)
{
    if (receptor == nullptr)
        return;
    if (!valido(nodo, __LINE__) || receptor->tipo != TipoReceptor::accion) {
        delete receptor;
        return;
    }
    nodo->receptores.emplace_back(receptor);
}

uint32_t arbmenu_numOpciones(ArbolMenu_t* menu)
{
    return valido(menu, __LINE__) ? static_cast<uint32_t>(menu->opciones.size()) : 0;
}

ArbolMenu_t* arbmenu_getOpcion(ArbolMenu_t* menu, uint32_t indice)
{
    REQUIRE_TEXT_OR(valido(menu, __LINE__) && indice < menu->opciones.size(), "indice < arbmenu_numOpciones(menu)",
                    nullptr);
    return menu->opciones[indice];
}

const char* arbmenu_getNombre(ArbolMenu_t* nodo)
{
    return valido(nodo, __LINE__) ? nodo->nombre.c_str() : "";
}

void arbmenu_setActivo(ArbolMenu_t* nodo, qzbool activo)
{
    if (!valido(nodo, __LINE__))
        return;
    nodo->activo = activo == CIERTO;
    nodo->cambia();
}

qzbool arbmenu_estaActivo(ArbolMenu_t* nodo)
{
    return valido(nodo, __LINE__) && nodo->activo ? CIERTO : FALSO;
}

void arbmenu_setPulsado(ArbolMenu_t* nodo, qzbool pulsado)
{
    if (!valido(nodo, __LINE__))
        return;
    nodo->pulsado = pulsado == CIERTO;
    nodo->cambia();
}

qzbool arbmenu_estaPulsado(ArbolMenu_t* nodo)
{
    return valido(nodo, __LINE__) && nodo->pulsado ? CIERTO : FALSO;
}

void arbmenu_setToolTip_u(ArbolMenu_t* nodo, const WCHAR* tooltip)
{
    if (!valido(nodo, __LINE__))
        return;
    nodo->tooltip = u16(tooltip);
    nodo->cambia();
}

void arbmenu_setAyuda_u(ArbolMenu_t* nodo, const WCHAR* ayuda)
{
    if (!valido(nodo, __LINE__))
        return;
    nodo->ayuda = u16(ayuda);
    nodo->cambia();
}

void arbmenu_setIcono(ArbolMenu_t* nodo, Imagen_t* icono)
{
    if (!valido(nodo, __LINE__)) {
        // The icon was handed over with the call, so it is released even though no node keeps it.
        imagen_destruye(&icono);
        return;
    }
    // Setting the same icon again must not destroy the picture about to be kept.
    if (nodo->icono != icono)
        imagen_destruye(&nodo->icono);
    nodo->icono = icono;
    nodo->cambia();
}

void arbmenu_set_aspecto_boton_ribbon(ArbolMenu_t* menu, uint32_t lado)
{
    if (!valido(menu, __LINE__))
        return;
    constexpr uint32_t lado_maximo = 256;
    // Limited while still unsigned, so the cast cannot give a negative side: 300 becomes 256.
    menu->lado_ribbon = static_cast<int>(std::min(lado, lado_maximo));
    menu->cambia();
}
