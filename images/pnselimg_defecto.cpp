// The image control inside the toolkit's panel with default value.
#include "images/pnselimg_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"

#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"

using namespace vk::pnselimg;

// Wraps the image control in a toolkit panel that can return to a default and save a value as the
// program's own. The toolkit sees three boxes, for the shown, default and program values, and
// handles them through the callbacks here, which copy, compare and display records. The shown
// value lives in a record of its own next to the control's working copy. On accept,
// `toma_aceptado` brings it up to date from the caller's variable.
VK_MODULO("pnselimg (VORMIKA.DLL)")

namespace {

/// A value box of the panel with default value: a record, or the address
/// of a record variable.
struct i_dato_opciones_t
{
    // Chooses which pointer below counts: `imagen_de_disco_pp` when true, `imagen_de_disco` when
    // false. Only a box holding an address can be written to.
    qzbool es_doble_puntero = FALSO;
    const imagnfic_t* imagen_de_disco = nullptr;
    imagnfic_t** imagen_de_disco_pp = nullptr;
};

/// The value the panel puts the default into: a record of its own, so that
/// returning to the default changes the caller's record only on accept. It
/// takes the accepted record before the panel saves it as the program value.
struct ValorMostrado
{
    imagnfic_t* registro = nullptr;
    ~ValorMostrado() { imagnfic_destruye(&registro); }
};

} // namespace
VK_TYPE_TAG(i_dato_opciones_t);
VK_TYPE_TAG(ValorMostrado);

namespace {

// Reads either kind of box and lends its record. A variable is read anew at each call, so a
// replaced record is seen; null means that the box holds no record.
const imagnfic_t* registro_de(const i_dato_opciones_t* dato_opciones_poner)
{
    REQUIRE_NOT_NULL_OR(dato_opciones_poner, nullptr);
    if (dato_opciones_poner->es_doble_puntero == CIERTO) {
        REQUIRE_NOT_NULL_OR(dato_opciones_poner->imagen_de_disco_pp, nullptr);
        return *dato_opciones_poner->imagen_de_disco_pp;
    }
    return dato_opciones_poner->imagen_de_disco;
}

void muestra_caja(i_dato_opciones_t* dato_opciones, pnselimg_t* control_imagen)
{
    REQUIRE_NOT_NULL(control_imagen);
    const imagnfic_t* registro = registro_de(dato_opciones);
    // A box without a record is shown as an empty one. Both branches give a new record, so the
    // single destroy below suits either case.
    imagnfic_t* nueva = registro != nullptr ? imagnfic_copia(registro) : imagnfic_crea_vacia();
    imagnfic_asigna(control_imagen->copia_de_imagen_de_disco, nueva);
    imagnfic_destruye(&nueva);
    refresca(control_imagen->edicion);
}

// Replaces the record in box `a` with a copy of the one in box `b`. The target must be an address
// box, as its variable gets a new pointer; the source may be of either kind, and a null source
// leaves the variable null.
void poner(void* a, void* b)
{
    auto* dato_opciones_obra_o_programa = static_cast<i_dato_opciones_t*>(a);
    auto* dato_opciones_poner = static_cast<i_dato_opciones_t*>(b);
    REQUIRE_NOT_NULL(dato_opciones_obra_o_programa);
    REQUIRE(dato_opciones_obra_o_programa->es_doble_puntero == CIERTO);
    REQUIRE_NOT_NULL(dato_opciones_obra_o_programa->imagen_de_disco_pp);
    REQUIRE_NOT_NULL(dato_opciones_poner);
    const imagnfic_t* registro = registro_de(dato_opciones_poner);
    // Copied before the old record is destroyed, so the source is still intact if both boxes name
    // the same variable.
    imagnfic_t* nuevo = registro != nullptr ? imagnfic_copia(registro) : nullptr;
    imagnfic_t** variable = dato_opciones_obra_o_programa->imagen_de_disco_pp;
    imagnfic_destruye(variable);
    *variable = nuevo;
}

// The same copy in the other direction, for a callback that gets its target second.
void poner_al_reves(void* a, void* b)
{
    poner(b, a);
}

qzbool iguales(void* a, void* b)
{
    auto* dato_opciones = static_cast<i_dato_opciones_t*>(a);
    auto* dato_opciones_programa = static_cast<i_dato_opciones_t*>(b);
    REQUIRE_NOT_NULL_OR(dato_opciones, FALSO);
    REQUIRE_NOT_NULL_OR(dato_opciones_programa, FALSO);
    const imagnfic_t* r1 = registro_de(dato_opciones);
    const imagnfic_t* r2 = registro_de(dato_opciones_programa);
    // Here at least one is null, so the pointers match only when both are. A null and an empty
    // record thus count as different.
    if (r1 == nullptr || r2 == nullptr)
        return r1 == r2 ? CIERTO : FALSO;
    return imagnfic_iguales(r1, r2);
}

// The old record goes first, so `origen` must never be the record that `destino` points to;
// `poner` copies first and has no such limit.
void copia_en(imagnfic_t** destino, const imagnfic_t* origen)
{
    imagnfic_destruye(destino);
    *destino = origen != nullptr ? imagnfic_copia(origen) : nullptr;
}

// Runs after the control wrote the caller's record.
void toma_aceptado(Evento_t*, ValorMostrado* mostrado, imagnfic_t** imagen_de_disco)
{
    REQUIRE_NOT_NULL(mostrado);
    REQUIRE_NOT_NULL(imagen_de_disco);
    copia_en(&mostrado->registro, *imagen_de_disco);
}

} // namespace

Panel_t* vk::pnselimg::pnselimg_panel_imagen_de_disco_con_valor_defecto(imagnfic_t** imagen_de_disco,
                                                                        imagnfic_t** imagen_de_disco_programa,
                                                                        const imagnfic_t* imagen_defecto,
                                                                        uint32_t ancho, uint32_t alto,
                                                                        pnselimg_t** control_out)
{
    REQUIRE_NOT_NULL_OR(imagen_de_disco, nullptr);
    REQUIRE_NOT_NULL_OR(imagen_de_disco_programa, nullptr);
    pnselimg_t* control_imagen = nullptr;
    // The control is built on the caller's variable, not on the shown record, so it remains the
    // one that writes the caller's record.
    Panel_t* imagen = pnselimg_panel_imagen_de_disco(imagen_de_disco, ancho, alto, &control_imagen);
    REQUIRE_NOT_NULL_OR(control_imagen, imagen);
    auto* mostrado = vk::make<ValorMostrado>();
    copia_en(&mostrado->registro, *imagen_de_disco);
    // Listens on the control's own panel and keeps the address of the caller's variable, which
    // must therefore outlive the panel.
    vk::on_event<toma_aceptado>(panel_getComp(imagen), vk_evento::aceptado, mostrado, imagen_de_disco);
    // `actual` and `programa` hold addresses and can be written; `defecto` holds the record
    // itself, so `poner` refuses it as a target. The default is not copied and must stay alive
    // while the panel does.
    auto* actual = vk::make<i_dato_opciones_t>();
    auto* programa = vk::make<i_dato_opciones_t>();
    auto* defecto = vk::make<i_dato_opciones_t>();
    *actual = {CIERTO, nullptr, &mostrado->registro};
    *programa = {CIERTO, nullptr, imagen_de_disco_programa};
    *defecto = {FALSO, imagen_defecto, nullptr};
    Panel_t* panel = panel_nousar_creaConDisposicionConValorDefecto(
        "ConValorDefecto", actual, defecto, programa, &poner, vk::callback<muestra_caja>(nullptr, control_imagen),
        &poner_al_reves, &iguales, dispcaja_creaCajaVertical());
    panel_anadePanel(panel, imagen);
    panel_setSeparacionFila(panel, 0, 0, 0);
    panel_setSeparacionColumna(panel, 0, 0, 0);
    for (i_dato_opciones_t* caja : {actual, programa, defecto})
        vk::tie(panel_getComp(panel), caja);
    // `actual` points into this object, so it is tied to the same panel as the boxes.
    vk::tie(panel_getComp(panel), mostrado);
    if (control_out != nullptr)
        *control_out = control_imagen;
    return panel;
}
