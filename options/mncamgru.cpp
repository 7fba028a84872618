// The group navigation record: its options, the enabled state that follows
// the current group, and the moves, each agreed by the caller first.
#include "options/mncamgru_iconos.h"
#include "options/mncamgru_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/message.h"

#include "platform/qzarmsgs.h"
#include "platform/serixa.h"
#include "platform/velkit/arbmenu.h"
#include "platform/velkit/cajasel.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/receptor.h"

#include <array>
#include <utility>

using namespace vk::mncamgru;

// Creates the navigation options, enables them according to the current group and moves between
// groups when one is used. The public constructors fill a Creacion, and crea turns it into a
// record that the receivers of the options are given. For a move, receptor_accion works out a
// target index and asks the caller's function; the index is stored only if that agrees. Then
// refresca sets the options and the drop-down from the record. The options sit in a private menu
// besides the visible one; mncamgru_destruye releases the private one, and the visible one if the
// record still owns it.
VK_MODULO("mncamgru (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_mncamgru_principio, "mncamgru.msg", 4, 123139, {.es = u"Primero", .en = u"First"})
VK_MESSAGE(msg_mncamgru_anterior, "mncamgru.msg", 52, 123140, {.es = u"Anterior", .en = u"Previous"})
VK_MESSAGE(msg_mncamgru_seleccion, "mncamgru.msg", 100, 123141, {.es = u"Selección", .en = u"Selection"})
VK_MESSAGE(msg_mncamgru_siguiente, "mncamgru.msg", 148, 123142, {.es = u"Siguiente", .en = u"Next"})
VK_MESSAGE(msg_mncamgru_final, "mncamgru.msg", 196, 123143, {.es = u"Último", .en = u"Last"})

constexpr const char* tipo_opcion = "struct ArbolMenu_t *";
constexpr const char* nombre_menu = "cambiaGrupo";
constexpr uint32_t lado_boton_ribbon = 20;

// The values are indices into descripciones and Creacion::textos, so all three must keep the same
// order, and num_opciones must match the number of values: final is 4, the last of five.
enum class Opcion { principio, anterior, seleccion, siguiente, final };
constexpr size_t num_opciones = 5;

struct IconoOpcion
{
    vk_func_icono_t builder;
    const char* nombre;
};

struct DescripcionOpcion
{
    const char* nombre;
    vk_func_mensaje_t texto_defecto;
    // Passed to receptor_accion; VK_NINGUNO for the selection, which has a receiver of its own.
    uint32_t accion;
    IconoOpcion izquierda_derecha;
    IconoOpcion arriba_abajo; // null builder: not allowed in that form
};

// One row per Opcion value, in the same order. The two forms differ here only in their icons:
// previous shows icon 5 in the left/right form and 3 in the up/down form.
constexpr std::array<DescripcionOpcion, num_opciones> descripciones = {{
    {"PrincipioG", msg_mncamgru_principio, mncamgru_accion::principio, {mncamgru_icono_recurso_4, "4"}, {nullptr, ""}},
    {"BajarG",
     msg_mncamgru_anterior,
     mncamgru_accion::anterior,
     {mncamgru_icono_recurso_5, "5"},
     {mncamgru_icono_recurso_3, "3"}},
    {"SeleccionG",
     msg_mncamgru_seleccion,
     VK_NINGUNO,
     {mncamgru_icono_recurso_8, "8"},
     {mncamgru_icono_recurso_2, "2"}},
    {"SubirG",
     msg_mncamgru_siguiente,
     mncamgru_accion::siguiente,
     {mncamgru_icono_recurso_6, "6"},
     {mncamgru_icono_recurso_1, "1"}},
    {"FinalG", msg_mncamgru_final, mncamgru_accion::final, {mncamgru_icono_recurso_7, "7"}, {nullptr, ""}},
}};

const DescripcionOpcion& descripcion(Opcion o)
{
    return descripciones[static_cast<size_t>(o)];
}

// Gives the address of the record's field, not its value, so that crea can store a new option
// through it and coloca can read it back.
ArbolMenu_t** campo(mncamgru_t* d, Opcion o)
{
    switch (o) {
    case Opcion::principio: return &d->boton_principio;
    case Opcion::anterior: return &d->boton_anterior;
    case Opcion::seleccion: return &d->boton_seleccion;
    case Opcion::siguiente: return &d->boton_siguiente;
    case Opcion::final: return &d->boton_final;
    }
    // Reached only with a value outside the enumeration, since the switch covers all five.
    return nullptr;
}

// The arguments of the three public constructors in one place. Whatever a constructor does not
// name keeps its default here, so leaving out con_principio_y_final gives a menu without first and
// last.
struct Creacion
{
    const WCHAR* titulo_menu = nullptr;
    const WCHAR* ayuda_seleccion = nullptr;
    // Indexed by Opcion; for a null entry crea_opcion uses the module's own message.
    std::array<const WCHAR*, num_opciones> textos{};
    bool con_principio_y_final = false;
    bool arriba_abajo = false;
    mncamgru_func_se_cambia_de_grupo_t func_se_cambia_de_grupo = nullptr;
    mncamgru_func_se_selecciona_otro_grupo_t func_se_selecciona_otro_grupo = nullptr;
    void* dato = nullptr;
    void* dato_seleccion = nullptr;
    // The caller's menu to add the options to; with null the record creates its own.
    ArbolMenu_t* menu = nullptr;
    // Optional array that also receives the options, in menu order.
    ArrPuntero opciones = nullptr;
};

// Leaves the choice to the caller's function, which gets the addresses of the index and the count
// and may change both; func_se_cambia_de_grupo is not asked. With titles and a drop-down present,
// the count must still equal the number of titles, because refresca checks it.
void receptor_seleccion(Evento_t* evento, mncamgru_t* datos_cambio_grupo)
{
    REQUIRE_NOT_NULL(datos_cambio_grupo);
    REQUIRE(datos_cambio_grupo->func_se_selecciona_otro_grupo != nullptr);
    if (datos_cambio_grupo->func_se_selecciona_otro_grupo(
            datos_cambio_grupo->dato, datos_cambio_grupo->dato_seleccion, &datos_cambio_grupo->indice_grupo_actual,
            &datos_cambio_grupo->num_grupos, dialogo_getDialogoAccion(evento)) == CIERTO)
        refresca(datos_cambio_grupo);
}

void receptor_activado(Evento_t*, mncamgru_t* datos_cambio_grupo)
{
    refresca(datos_cambio_grupo);
}

ArbolMenu_t* crea_opcion(mncamgru_t* d, Opcion o, const Creacion& c)
{
    const DescripcionOpcion& desc = descripcion(o);
    const IconoOpcion& icono = c.arriba_abajo ? desc.arriba_abajo : desc.izquierda_derecha;
    // Only first and last lack an icon, and only in the up/down form. The constructors never ask
    // for that combination, so this check guards later changes to the table or to them.
    REQUIRE_TEXT_OR(icono.builder != nullptr, "con_botones_apuntando_arriba_abajo == FALSO", nullptr);
    const WCHAR* dado = c.textos[static_cast<size_t>(o)];
    const WCHAR* texto = dado != nullptr ? dado : nousar_msglocal_original_u(desc.texto_defecto);
    // The selection calls the caller's chooser and needs no action number; the other four share
    // receptor_accion and are told apart by desc.accion.
    ReceptorAccion_t* receptor = o == Opcion::seleccion ? vk::action_receiver<receptor_seleccion>(d)
                                                        : vk::action_receiver<receptor_accion>(d, desc.accion);
    ArbolMenu_t* opcion = arbmenu_creaOpcionConVisibilidad_u(
        desc.nombre, texto, receptor, 0, 0, imagen_nousar_carga_recurso(icono.builder, 0, vk_modulo, icono.nombre),
        texto, FALSO, 0, 0);
    // Only the selection can have a separate help text; the other options repeat their own text as
    // help.
    const bool con_ayuda_propia = o == Opcion::seleccion && c.ayuda_seleccion != nullptr;
    arbmenu_setAyuda_u(opcion, con_ayuda_propia ? c.ayuda_seleccion : texto);
    arbmenu_anade(d->opciones_retenidas, opcion);
    return opcion;
}

// The order matters: crea_opcion needs the record and its retaining menu, and the options must
// exist before they are placed in the destination. The closing refresca sees no groups yet, so
// previous and next start disabled, while the selection starts enabled in the left/right form.
mncamgru_t* crea(const Creacion& c)
{
    auto* d = vk::make<mncamgru_t>();
    d->func_se_cambia_de_grupo = c.func_se_cambia_de_grupo;
    d->func_se_selecciona_otro_grupo = c.func_se_selecciona_otro_grupo;
    d->dato = c.dato;
    d->dato_seleccion = c.dato_seleccion;
    d->con_botones_apuntando_arriba_abajo = c.arriba_abajo ? CIERTO : FALSO;
    d->opciones_retenidas = arbmenu_creaMenu("opciones_cambiaGrupo", "");

    ArbolMenu_t* destino = c.menu;
    if (destino == nullptr) {
        d->menu = arbmenu_creaMenu_u(nombre_menu, c.titulo_menu);
        arbmenu_set_aspecto_boton_ribbon(d->menu, lado_boton_ribbon);
        destino = d->menu;
    } else {
        // The menu is the caller's: d->menu stays null and the record does not destroy it. Both
        // mncamgru_panel and mncamgru_menu refuse such a record, since they require destruir_menu.
        d->destruir_menu = FALSO;
    }

    // Previous and next are made in every form, the selection only when there is a function to
    // call, first and last only on request. The fields of the others stay null, which coloca and
    // activa take as absent.
    for (size_t i = 0; i < num_opciones; ++i) {
        const auto o = static_cast<Opcion>(i);
        const bool hecha = o == Opcion::anterior || o == Opcion::siguiente ||
                           (o == Opcion::seleccion && c.func_se_selecciona_otro_grupo != nullptr) ||
                           ((o == Opcion::principio || o == Opcion::final) && c.con_principio_y_final);
        if (hecha)
            *campo(d, o) = crea_opcion(d, o, c);
    }

    // The up/down form lists them from the top: next, selection, previous.
    const std::array<Opcion, num_opciones> izquierda_derecha = {Opcion::principio, Opcion::anterior, Opcion::seleccion,
                                                                Opcion::siguiente, Opcion::final};
    const std::array<Opcion, 3> arriba_abajo = {Opcion::siguiente, Opcion::seleccion, Opcion::anterior};
    // Fills the menu and the optional array together, so that both list the same options in the
    // same order.
    const auto coloca = [&](Opcion o) {
        ArbolMenu_t* opcion = *campo(d, o);
        if (opcion == nullptr)
            return;
        arbmenu_anade(destino, opcion);
        if (c.opciones != nullptr)
            arr_AppendPunteroConTipo(c.opciones, opcion, tipo_opcion);
    };
    if (c.arriba_abajo)
        for (Opcion o : arriba_abajo)
            coloca(o);
    else
        for (Opcion o : izquierda_derecha)
            coloca(o);

    refresca(d);
    return d;
}

void activa(ArbolMenu_t* opcion, bool activo)
{
    if (opcion != nullptr)
        arbmenu_setActivo(opcion, activo ? CIERTO : FALSO);
}

} // namespace

mncamgru_t* mncamgru_nousar_crea_izquierda_derecha(
    const WCHAR* titulo_menu, const WCHAR* ayuda_seleccion, const WCHAR* texto_principio, const WCHAR* texto_anterior,
    const WCHAR* texto_seleccion, const WCHAR* texto_siguiente, const WCHAR* texto_final,
    mncamgru_func_se_cambia_de_grupo_t func_se_cambia_de_grupo,
    mncamgru_func_se_selecciona_otro_grupo_t func_se_selecciona_otro_grupo, void* dato, void* dato_seleccion,
    ArbolMenu_t* menu, ArrPuntero opciones)
{
    return crea({.titulo_menu = titulo_menu,
                 .ayuda_seleccion = ayuda_seleccion,
                 .textos = {texto_principio, texto_anterior, texto_seleccion, texto_siguiente, texto_final},
                 .con_principio_y_final = true,
                 .func_se_cambia_de_grupo = func_se_cambia_de_grupo,
                 .func_se_selecciona_otro_grupo = func_se_selecciona_otro_grupo,
                 .dato = dato,
                 .dato_seleccion = dato_seleccion,
                 .menu = menu,
                 .opciones = opciones});
}

mncamgru_t* mncamgru_nousar_crea_izquierda_derecha_sin_botones_primero_y_ultimo(
    const WCHAR* titulo_menu, const WCHAR* ayuda_seleccion, const WCHAR* texto_anterior, const WCHAR* texto_seleccion,
    const WCHAR* texto_siguiente, mncamgru_func_se_cambia_de_grupo_t func_se_cambia_de_grupo,
    mncamgru_func_se_selecciona_otro_grupo_t func_se_selecciona_otro_grupo, void* dato, void* dato_seleccion,
    ArbolMenu_t* menu, ArrPuntero opciones)
{
    // The first and last texts are null because those options are not made: con_principio_y_final
    // keeps its default of false.
    return crea({.titulo_menu = titulo_menu,
                 .ayuda_seleccion = ayuda_seleccion,
                 .textos = {nullptr, texto_anterior, texto_seleccion, texto_siguiente, nullptr},
                 .func_se_cambia_de_grupo = func_se_cambia_de_grupo,
                 .func_se_selecciona_otro_grupo = func_se_selecciona_otro_grupo,
                 .dato = dato,
                 .dato_seleccion = dato_seleccion,
                 .menu = menu,
                 .opciones = opciones});
}

mncamgru_t* mncamgru_nousar_crea_subir_bajar(const WCHAR* titulo_menu, const WCHAR* ayuda_seleccion,
                                             const WCHAR* texto_siguiente, const WCHAR* texto_seleccion,
                                             const WCHAR* texto_anterior,
                                             mncamgru_func_se_cambia_de_grupo_t func_se_cambia_de_grupo,
                                             mncamgru_func_se_selecciona_otro_grupo_t func_se_selecciona_otro_grupo,
                                             void* dato, void* dato_seleccion)
{
    // The parameters come in screen order, from next down to previous, while textos follows
    // Opcion, so the two change places here. No menu is passed on, so this form always creates its
    // own.
    return crea({.titulo_menu = titulo_menu,
                 .ayuda_seleccion = ayuda_seleccion,
                 .textos = {nullptr, texto_anterior, texto_seleccion, texto_siguiente, nullptr},
                 .arriba_abajo = true,
                 .func_se_cambia_de_grupo = func_se_cambia_de_grupo,
                 .func_se_selecciona_otro_grupo = func_se_selecciona_otro_grupo,
                 .dato = dato,
                 .dato_seleccion = dato_seleccion});
}

// A pointer to null is accepted and does nothing. The receivers of the options were given this
// record, so no option may be used after this call, even in a menu that the caller keeps.
void mncamgru_destruye(mncamgru_t** datos_cambio_grupo)
{
    REQUIRE_NOT_NULL(datos_cambio_grupo);
    mncamgru_t* d = *datos_cambio_grupo;
    if (d == nullptr)
        return;
    // destruir_menu is FALSO when the caller supplied the menu or took it through mncamgru_menu;
    // releasing it is then up to the caller.
    if (d->destruir_menu == CIERTO && d->menu != nullptr)
        arbmenu_destruye(&d->menu);
    arbmenu_destruye(&d->opciones_retenidas);
    vk::destroy(datos_cambio_grupo);
}

// The index is stored as given, without a range check. Titles set earlier stay as they are, so
// with titles and a drop-down in place num_grupos must equal their number, or refresca stops at
// its check.
void mncamgru_define_grupos(mncamgru_t* datos_cambio_grupo, uint32_t num_grupos, uint32_t indice)
{
    REQUIRE_NOT_NULL(datos_cambio_grupo);
    datos_cambio_grupo->num_grupos = num_grupos;
    datos_cambio_grupo->indice_grupo_actual = indice;
    refresca(datos_cambio_grupo);
}

void mncamgru_define_grupos_con_textos(mncamgru_t* datos_cambio_grupo, ArrCADENA_u titulos, uint32_t indice)
{
    REQUIRE_NOT_NULL(datos_cambio_grupo);
    REQUIRE_NOT_NULL(titulos);
    // The record keeps a copy, and the caller's array is not taken over. Counting the copy makes
    // groups and titles agree, as refresca requires. Titles must be set before mncamgru_panel is
    // called, which adds a drop-down only if there are some.
    ArrCADENA_u copia = arr_CopiaCADENA_u(titulos);
    datos_cambio_grupo->titulos_grupos_opcional.reset(copia);
    datos_cambio_grupo->num_grupos = arr_NumElemsCADENA_u(copia);
    datos_cambio_grupo->indice_grupo_actual = indice;
    refresca(datos_cambio_grupo);
}

// Works once per record, and only after the titles are defined. The width is read when
// mncamgru_panel creates the drop-down, so a later call does not alter one that exists.
void mncamgru_set_ancho_minimo_titulos_grupos(mncamgru_t* datos_cambio_grupo, uint16_t num_pixels)
{
    REQUIRE_NOT_NULL(datos_cambio_grupo);
    REQUIRE(datos_cambio_grupo->titulos_grupos_opcional != nullptr);
    REQUIRE(datos_cambio_grupo->con_ancho_minimo_titulos_grupos == FALSO);
    REQUIRE(num_pixels > 0);
    datos_cambio_grupo->con_ancho_minimo_titulos_grupos = CIERTO;
    datos_cambio_grupo->ancho_minimo_titulos_grupos = num_pixels;
}

// A move started by the program, with the same consent as one started by an option. The caller's
// function gets the new index while the record still holds the old one, and any answer but CIERTO
// ends the move there. The index is not compared with the number of groups.
void mncamgru_cambia_a_grupo(mncamgru_t* datos_cambio_grupo, uint32_t indice, Dialogo_t* dialogo)
{
    REQUIRE_NOT_NULL(datos_cambio_grupo);
    REQUIRE(datos_cambio_grupo->func_se_cambia_de_grupo != nullptr);
    if (datos_cambio_grupo->func_se_cambia_de_grupo(datos_cambio_grupo->dato, indice, dialogo) != CIERTO)
        return;
    datos_cambio_grupo->indice_grupo_actual = indice;
    refresca(datos_cambio_grupo);
}

uint32_t mncamgru_indice_grupo_actual(mncamgru_t* datos_cambio_grupo)
{
    REQUIRE_NOT_NULL_OR(datos_cambio_grupo, VK_NINGUNO);
    return datos_cambio_grupo->indice_grupo_actual;
}

// The component is given the record's address and runs refresca at each activado event, so the
// record must still exist whenever that event arrives.
void mncamgru_anyade_receptor_activado(mncamgru_t* datos_cambio_grupo, Componente_t* componente)
{
    REQUIRE_NOT_NULL(datos_cambio_grupo);
    REQUIRE_NOT_NULL(componente);
    vk::on_event<receptor_activado>(componente, vk_evento::activado, datos_cambio_grupo);
}

// Hands the menu over to the caller, which works once: destruir_menu becomes FALSO, so a second
// call, or one to mncamgru_panel, fails its check. The record still reaches its options through
// its own fields and goes on enabling and disabling them.
ArbolMenu_t* mncamgru_menu(mncamgru_t* datos_cambio_grupo)
{
    REQUIRE_NOT_NULL_OR(datos_cambio_grupo, nullptr);
    REQUIRE_OR(datos_cambio_grupo->destruir_menu == CIERTO, nullptr);
    datos_cambio_grupo->destruir_menu = FALSO;
    return std::exchange(datos_cambio_grupo->menu, nullptr);
}

void vk::mncamgru::refresca(mncamgru_t* datos_cambio_grupo)
{
    REQUIRE_NOT_NULL(datos_cambio_grupo);
    mncamgru_t* d = datos_cambio_grupo;
    // An index past the last group (set by the caller) moves back only.
    const bool varios = d->num_grupos > 1;
    // With 3 groups, index 0 allows only forward moves, 1 both and 2 only back. Index 5 allows
    // back but not forward, as 6 < 3 is false.
    const bool atras = varios && d->indice_grupo_actual > 0;
    const bool adelante = varios && d->indice_grupo_actual + 1 < d->num_grupos;
    // The left/right form keeps the selection on even without groups, so the caller's function can
    // still supply some.
    const bool seleccion = varios || d->con_botones_apuntando_arriba_abajo != CIERTO;
    activa(d->boton_principio, atras);
    activa(d->boton_anterior, atras);
    activa(d->boton_seleccion, seleccion);
    activa(d->boton_siguiente, adelante);
    activa(d->boton_final, adelante);
    if (d->titulos_grupos_opcional == nullptr || d->cajasel_grupo == nullptr)
        return;
    const uint32_t num_grupos = d->num_grupos;
    ArrCADENA_u titulos_grupos_opcional = d->titulos_grupos_opcional;
    // Positions in the drop-down are used as group indices, so there must be exactly one title per
    // group.
    REQUIRE(num_grupos == arr_NumElemsCADENA_u(titulos_grupos_opcional));
    cajasel_sustituirListaOpciones_u(d->cajasel_grupo, titulos_grupos_opcional, d->indice_grupo_actual);
}

// Works out the target index, asks the caller's function and stores the index only if it agrees.
// The checks in the switch follow the limits by which refresca disables the options, so a step
// past either end stops here without the function being called.
void vk::mncamgru::receptor_accion(Evento_t* evento, mncamgru_t* datos_cambio_grupo, uint32_t accion)
{
    REQUIRE_NOT_NULL(datos_cambio_grupo);
    mncamgru_t* d = datos_cambio_grupo;
    REQUIRE(d->func_se_cambia_de_grupo != nullptr);
    Dialogo_t* dialogo = dialogo_getDialogoAccion(evento);
    const uint32_t num_grupos = d->num_grupos;
    const uint32_t indice = d->indice_grupo_actual;
    uint32_t nuevo = indice;
    switch (accion) {
    case mncamgru_accion::principio:
        REQUIRE(num_grupos > 0);
        nuevo = 0;
        break;
    case mncamgru_accion::anterior:
        REQUIRE(indice > 0);
        nuevo = indice - 1;
        break;
    case mncamgru_accion::siguiente:
        REQUIRE(indice + 1 < num_grupos);
        nuevo = indice + 1;
        break;
    case mncamgru_accion::final:
        REQUIRE(num_grupos > 0);
        // With 3 groups this gives 2; the check above keeps 0 - 1 from wrapping round to a huge
        // unsigned index.
        nuevo = num_grupos - 1;
        break;
    case mncamgru_accion::desplegable:
        REQUIRE_NOT_NULL(d->cajasel_grupo);
        // The drop-down already shows the user's choice here, while the record still holds the
        // previous group.
        nuevo = cajasel_getIndiceSeleccionado(d->cajasel_grupo);
        break;
    default: REPORT_UNHANDLED(); return;
    }
    if (d->func_se_cambia_de_grupo(d->dato, nuevo, dialogo) == CIERTO) {
        // Written after the caller's function returns, so an index which that function set itself
        // through mncamgru_define_grupos is replaced by nuevo.
        d->indice_grupo_actual = nuevo;
        refresca(d);
    } else if (d->cajasel_grupo != nullptr) {
        // On a refusal the drop-down goes back to the group in the record. The options were not
        // touched, so they need no refresh.
        cajasel_setIndiceSeleccionado(d->cajasel_grupo, d->indice_grupo_actual);
    }
}
