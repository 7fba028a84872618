// Check-box groups: creation, entries, settings, queries and the group's two
// rules (the only ticked box locked, at least one box ticked on OK).
#include "options/radiochk_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/text.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit/check.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"

using namespace vk::radiochk;

// Keeps groups of check boxes as a list of entries, each a box or a separator line, and enforces
// the rules on how many boxes are ticked. Callers create a group of one kind, add entries and
// adjust settings, then pass it to a layout builder. The builder calls back here to apply the
// lock, connect the change handlers and tie the group to the finished panel. Until then the group
// owns what was added to it; afterwards it is destroyed through the panel. Both rules read the
// live state of the boxes instead of a stored count.
VK_MODULO("radiochk (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_radiochk_debe_seleccionar_al_menos_una_opcion, "radiochk.msg", 4, 142789,
           {.es = u"Debe seleccionar al menos una opción.", .en = u"You must select at least one option."})

} // namespace

// The tag under which termina_panel registers the group with the panel's component.
VK_TYPE_TAG(radiochk_t);

namespace {

radiochk_t* crea(uint32_t tipo)
{
    auto* grupo = vk::make<radiochk_t>();
    grupo->tipo = tipo;
    return grupo;
}

// The one definition of a tick that matters to the rules. es_check comes first because a line
// entry has a null check, which must not reach comp_estaMarcado.
bool cuenta_marcado(const radiochk_boton_t& b)
{
    return b.es_check() && b.cuenta == CIERTO && comp_estaMarcado(b.check) == CIERTO;
}

// The index of the single counted ticked box, VK_NINGUNO unless exactly one
// is ticked.
uint32_t indice_unico_marcado(const radiochk_t* grupo)
{
    uint32_t unico = VK_NINGUNO;
    for (size_t i = 0; i < grupo->botones.size(); ++i) {
        if (!cuenta_marcado(grupo->botones[i]))
            continue;
        // A second counted tick settles it, so the search stops: ticks at 0 and 2 give VK_NINGUNO,
        // a tick at 2 alone gives 2.
        if (unico != VK_NINGUNO)
            return VK_NINGUNO;
        unico = static_cast<uint32_t>(i);
    }
    return unico;
}

bool hay_marcado(const radiochk_t* grupo)
{
    for (const radiochk_boton_t& b : grupo->botones)
        if (cuenta_marcado(b))
            return true;
    return false;
}

// Arguments of one new entry, with defaults for what only some entry functions set. Those
// functions use designated initialisers, which must follow the declaration order, so moving a
// field here stops them compiling.
struct Anadido
{
    const char* nombre;
    qzbool* variable;
    const WCHAR* texto;
    Imagen_t* icono;
    const WCHAR* ayuda;
    Panel_t* panel_asociado;
    Componente_t** check;
    bool negrita = false;
    bool con_defecto = false;
    qzbool valor_defecto = FALSO;
    qzbool* valor_programa = nullptr;
    // VK_NINGUNO means no cell was given; the grid builder refuses such an entry.
    uint32_t fila = VK_NINGUNO;
    uint32_t columna = VK_NINGUNO;
};

// Common path of the entry functions. It takes over the icon and the associated panel even when
// the group is null, in which case it destroys them and sets the caller's check pointer to null.
// The box is created only after that test, so the failing path has none to release.
void anade(radiochk_t* grupo, const Anadido& a)
{
    if (grupo == nullptr) {
        // What the group would have owned is not lost on the caller.
        REPORT_TEXT("(grupo) != NULL");
        Imagen_t* icono = a.icono;
        imagen_destruye_opcional(&icono);
        if (a.panel_asociado != nullptr) {
            Componente_t* c = panel_getComp(a.panel_asociado);
            comp_destruye(&c);
        }
        if (a.check != nullptr)
            *a.check = nullptr;
        return;
    }
    Componente_t* check = a.con_defecto ? nousar_check_creaConValorDefecto_u(a.nombre, a.texto, a.variable,
                                                                             a.valor_defecto, a.valor_programa)
                                        : nousar_check_crea_u(a.nombre, a.texto, a.variable);
    if (a.negrita)
        check_setNegrita(check_getCheck(check), CIERTO);
    if (a.ayuda != nullptr)
        comp_setAyuda_u(check, a.ayuda);
    radiochk_boton_t b;
    b.nombre = a.nombre != nullptr ? a.nombre : "";
    b.variable = a.variable;
    b.icono = a.icono;
    b.check = check;
    b.panel_asociado = a.panel_asociado;
    b.fila_en_panel_grid = a.fila;
    b.columna_en_panel_grid = a.columna;
    grupo->botones.push_back(std::move(b));
    // The caller gets the same pointer the group keeps, for access and not for ownership.
    if (a.check != nullptr)
        *a.check = check;
}

// The last entry, for the setters that act on the box just added. An empty group or a line in last
// place gives null, so those setters must be called before a line is added.
radiochk_boton_t* ultimo(radiochk_t* grupo)
{
    REQUIRE_NOT_NULL_OR(grupo, nullptr);
    const size_t num_botones = grupo->botones.size();
    REQUIRE_OR(num_botones > 0, nullptr);
    radiochk_boton_t* boton = &grupo->botones.back();
    REQUIRE_OR(boton->es_check(), nullptr);
    return boton;
}

// Lines are left out: box, line, box gives 2, although botones holds three entries.
size_t num_checks(const radiochk_t* grupo)
{
    size_t n = 0;
    for (const radiochk_boton_t& b : grupo->botones)
        n += b.es_check() ? 1 : 0;
    return n;
}

void receptor_cambio_check(Evento_t*, radiochk_t* grupo)
{
    aplica_regla_activacion(grupo);
}

// A component with a parent is left alone, since the parent destroys it. comp is a copy of the
// pointer, so the caller's own pointer is not cleared.
void destruye_sin_padre(Componente_t* comp)
{
    if (comp != nullptr && comp_getPadre(comp) == nullptr)
        comp_destruye(&comp);
}

} // namespace

radiochk_t* radiochk_crea()
{
    return crea(radiochk_tipo::sin_regla);
}

// Does not lock any box; an empty selection is refused only when the panel is about to finish.
radiochk_t* radiochk_crea_no_puede_quedar_vacio()
{
    return crea(radiochk_tipo::no_puede_quedar_vacio);
}

// The only kind that disables the last ticked box, on top of the check at the finish.
radiochk_t* radiochk_crea_con_al_menos_un_check_marcado()
{
    return crea(radiochk_tipo::al_menos_uno_con_desactivacion);
}

// The rules here treat this kind like no_puede_quedar_vacio: no lock, only the check at the
// finish.
radiochk_t* radiochk_crea_con_al_menos_un_check_marcado_sin_desactivacion()
{
    return crea(radiochk_tipo::al_menos_uno_sin_desactivacion);
}

// Serves both a caller dropping a group that was never built and the panel's destruction of a
// built one. An icon already placed is null here because the builder cleared it, and the parent
// test tells placed boxes and panels from loose ones.
void radiochk_destruye(radiochk_t** grupo)
{
    REQUIRE_NOT_NULL(grupo);
    if (*grupo == nullptr)
        return;
    // A built group's boxes, icons and panels belong to its panel; what was
    // never placed is still the group's.
    for (radiochk_boton_t& b : (*grupo)->botones) {
        imagen_destruye_opcional(&b.icono);
        destruye_sin_padre(b.check);
        if (b.panel_asociado != nullptr)
            destruye_sin_padre(panel_getComp(b.panel_asociado));
    }
    vk::destroy(grupo);
}

void radiochk_anade_u(radiochk_t* grupo, const char* nombre, qzbool* variable, const WCHAR* texto, Imagen_t* icono,
                      const WCHAR* ayuda, Panel_t* panel_asociado, Componente_t** check)
{
    anade(grupo, {.nombre = nombre,
                  .variable = variable,
                  .texto = texto,
                  .icono = icono,
                  .ayuda = ayuda,
                  .panel_asociado = panel_asociado,
                  .check = check});
}

void radiochk_anade_con_texto_negrita_u(radiochk_t* grupo, const char* nombre, qzbool* variable, const WCHAR* texto,
                                        Imagen_t* icono, const WCHAR* ayuda, Panel_t* panel_asociado,
                                        Componente_t** check)
{
    anade(grupo, {.nombre = nombre,
                  .variable = variable,
                  .texto = texto,
                  .icono = icono,
                  .ayuda = ayuda,
                  .panel_asociado = panel_asociado,
                  .check = check,
                  .negrita = true});
}

void radiochk_anade(radiochk_t* grupo, const char* nombre, qzbool* variable, const char* texto, Imagen_t* icono,
                    const char* ayuda, Panel_t* panel_asociado, Componente_t** check)
{
    // The converted texts are temporaries that last until this call returns.
    radiochk_anade_u(grupo, nombre, variable, vk::Wide{texto}, icono, vk::Wide{ayuda}, panel_asociado, check);
}

void radiochk_anade_con_valor_por_defecto_u(radiochk_t* grupo, const char* nombre, qzbool* variable,
                                            qzbool valor_defecto, qzbool* valor_programa, const WCHAR* texto,
                                            Imagen_t* icono, const WCHAR* ayuda, Panel_t* panel_asociado,
                                            Componente_t** check)
{
    anade(grupo, {.nombre = nombre,
                  .variable = variable,
                  .texto = texto,
                  .icono = icono,
                  .ayuda = ayuda,
                  .panel_asociado = panel_asociado,
                  .check = check,
                  .con_defecto = true,
                  .valor_defecto = valor_defecto,
                  .valor_programa = valor_programa});
}

void radiochk_anade_en_grid_u(radiochk_t* grupo, const char* nombre, qzbool* variable, const WCHAR* texto,
                              Imagen_t* icono, const WCHAR* ayuda, uint32_t fila, uint32_t columna,
                              Componente_t** check)
{
    anade(grupo, {.nombre = nombre,
                  .variable = variable,
                  .texto = texto,
                  .icono = icono,
                  .ayuda = ayuda,
                  .panel_asociado = nullptr,
                  .check = check,
                  .fila = fila,
                  .columna = columna});
}

// A line has no box, so its check stays null; code that walks botones must test es_check before
// using that pointer. The layouts in rows and side by side split the entries here, while the grid
// and layered ones refuse a group with a line.
void radiochk_anade_linea_horizontal(radiochk_t* grupo)
{
    REQUIRE_NOT_NULL(grupo);
    radiochk_boton_t linea;
    linea.tipo = radiochk_tipo_boton::linea;
    linea.sensible = FALSO;
    linea.activo = FALSO;
    linea.cuenta = FALSO;
    grupo->botones.push_back(std::move(linea));
}

// Read by alinea while the layout is being built, so it has to be set before the builder is
// called.
void radiochk_set_atributo_pegado(radiochk_t* grupo, qzbool pegado)
{
    REQUIRE_NOT_NULL(grupo);
    grupo->pegado = pegado;
}

void radiochk_set_atributo_con_vormika_asociados_debajo_de_cada_boton(radiochk_t* grupo, qzbool debajo)
{
    REQUIRE_NOT_NULL(grupo);
    grupo->asociados_debajo = debajo;
}

// Stored without a range test. It is read when the finish check has a message to show, and an
// unknown value is reported there.
void radiochk_set_tipo_dialogo_comprobaciones_panel(radiochk_t* grupo, uint32_t tipo_dialogo)
{
    REQUIRE_NOT_NULL(grupo);
    grupo->tipo_dialogo = tipo_dialogo;
}

// Changes only the boxes already in the group; one added later starts with CIERTO. Call it after
// the last entry and before the builder, which reads the flag when it ties panel to box.
void radiochk_set_panel_asociado_sensible_al_check(radiochk_t* grupo, qzbool sensible)
{
    REQUIRE_NOT_NULL(grupo);
    for (radiochk_boton_t& b : grupo->botones)
        if (b.es_check())
            b.sensible = sensible;
}

void radiochk_desactiva_boton(radiochk_t* grupo)
{
    radiochk_boton_t* boton = ultimo(grupo);
    if (boton == nullptr)
        return;
    // The field records the caller's choice and outlasts this call: aplica_regla_activacion skips
    // such a box, so it is not enabled again, and radiochk_marcar_todos leaves it unticked.
    boton->activo = FALSO;
    comp_setMarcado(boton->check, FALSO);
    comp_setActivo(boton->check, FALSO);
}

// The box can still be ticked, but its tick neither satisfies the finish check nor gets it locked.
// With a counted box A and this one both ticked in a locking group, A is still the single counted
// tick and is disabled.
void radiochk_set_boton_no_cuenta_como_al_menos_un_check_marcado(radiochk_t* grupo)
{
    radiochk_boton_t* boton = ultimo(grupo);
    if (boton != nullptr)
        boton->cuenta = FALSO;
}

void radiochk_marcar_todos(radiochk_t* grupo, qzbool marcado)
{
    REQUIRE_NOT_NULL(grupo);
    // activo is the caller's setting, not the lock of the activation rule, so a box that rule has
    // disabled is changed here too.
    for (const radiochk_boton_t& b : grupo->botones)
        if (b.es_check() && b.activo == CIERTO)
            comp_setMarcado(b.check, marcado);
}

qzbool radiochk_hay_botones(radiochk_t* grupo)
{
    REQUIRE_NOT_NULL_OR(grupo, FALSO);
    return num_checks(grupo) > 0 ? CIERTO : FALSO;
}

qzbool radiochk_hay_mas_de_un_boton(radiochk_t* grupo)
{
    REQUIRE_NOT_NULL_OR(grupo, FALSO);
    return num_checks(grupo) > 1 ? CIERTO : FALSO;
}

const WCHAR* radiochk_texto_Debe_seleccionar_al_menos_una_opcion()
{
    return nousar_msglocal_original_u(msg_radiochk_debe_seleccionar_al_menos_una_opcion);
}

// Recomputes the lock from scratch, so it can run at any time and in any order of changes. With
// only A ticked, A is disabled and B enabled; once B is ticked too, indice_unico_marcado gives
// VK_NINGUNO, which matches no position, and both are enabled.
void vk::radiochk::aplica_regla_activacion(radiochk_t* grupo)
{
    REQUIRE_NOT_NULL(grupo);
    switch (grupo->tipo) {
    case radiochk_tipo::sin_regla:
    case radiochk_tipo::no_puede_quedar_vacio:
    case radiochk_tipo::al_menos_uno_sin_desactivacion: return;
    case radiochk_tipo::al_menos_uno_con_desactivacion: break;
    default: REPORT_UNHANDLED(); return;
    }
    const uint32_t bloqueado = indice_unico_marcado(grupo);
    for (size_t i = 0; i < grupo->botones.size(); ++i) {
        const radiochk_boton_t& b = grupo->botones[i];
        // Boxes switched off by radiochk_desactiva_boton are passed over, otherwise the rule would
        // enable them.
        if (b.es_check() && b.activo == CIERTO)
            comp_setActivo(b.check, i == bloqueado ? FALSO : CIERTO);
    }
}

// The three kinds with a rule are treated alike here. A null group does not hold the panel back,
// while an unknown dialogue kind is reported and still refuses the finish, only without a message.
qzbool vk::radiochk::se_puede_finalizar(Panel_t* panel, radiochk_t* grupo)
{
    REQUIRE_NOT_NULL_OR(grupo, CIERTO);
    if (grupo->tipo == radiochk_tipo::sin_regla || hay_marcado(grupo))
        return CIERTO;
    Dialogo_t* padre = panel_getDialogoPadre(panel);
    const WCHAR* texto = radiochk_texto_Debe_seleccionar_al_menos_una_opcion();
    switch (grupo->tipo_dialogo) {
    case radiochk_tipo_dialogo::fallo: dlgavis_fallo_u(padre, texto); break;
    case radiochk_tipo_dialogo::aviso: dlgavis_aviso_u(padre, texto); break;
    default: REPORT_UNHANDLED(); break;
    }
    return FALSO;
}

// Last step of a builder, to be run once per group: it registers the group for destruction with
// the panel, so the caller must not destroy it afterwards. Both the tick and the untick event are
// needed, since either can change which box is the only one ticked.
void vk::radiochk::termina_panel(radiochk_t* grupo, Panel_t* exterior)
{
    for (const radiochk_boton_t& b : grupo->botones) {
        if (!b.es_check())
            continue;
        vk::on_event<receptor_cambio_check>(b.check, vk_evento::marcado, grupo);
        vk::on_event<receptor_cambio_check>(b.check, vk_evento::desmarcado, grupo);
    }
    Componente_t* comp = panel_getComp(exterior);
    vk::can_finish<se_puede_finalizar>(comp, exterior, grupo);
    comp_destruyeDato(comp, vk::type_tag<radiochk_t>::value, grupo,
                      [](void** dato) { radiochk_destruye(reinterpret_cast<radiochk_t**>(dato)); });
}

void vk::radiochk::alinea(const radiochk_t* grupo, Panel_t* panel, uint32_t codigo)
{
    if (grupo->pegado == CIERTO)
        panel_alinearPegado(panel, codigo);
    else
        panel_alinear(panel, codigo);
}
