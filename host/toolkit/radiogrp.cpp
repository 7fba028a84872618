// Radio groups. The group record keeps the truth of the selection; each
// radio's widget shows it. Radios may sit in different panels, so Qt's own
// exclusivity (which works among siblings only) is off and the group checks
// and unchecks them itself.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/defecto_qt.h"
#include "host/toolkit/disposicion_qt.h"
#include "host/toolkit/texto_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/qzassert.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/radiogrp.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Keeps a set of radio buttons in step with one selected index. A group starts from the caller's
// variable, and each radio added takes the next index, is placed in its panel and then shows its
// state. Clicks and calls from code both end in the group's record, which is shown on the radios
// before the receivers run. The caller's variable changes only when the group writes itself out.
// Group and radios point at each other, so each destructor clears the link held by the other side.
constexpr const char* modulo = "velkit radio groups";

// The whole radio takes the click, label and the room beside it included.
class VkRadioButton : public QRadioButton
{
public:
    explicit VkRadioButton(const QString& texto) : QRadioButton(texto) { setAutoExclusive(false); }

protected:
    bool hitButton(const QPoint& punto) const override { return rect().contains(punto); }
};

struct Radio_t;

} // namespace

struct RadioGrupo_t : Componente_t
{
    // Reads `*dato_caller` at once, so the creating functions refuse a null pointer first. The
    // pointer is kept for escribe and must stay valid until then.
    RadioGrupo_t(const char* nombre_grupo, uint32_t* dato_caller)
        : Componente_t(nombre_grupo, new QWidget), dato(dato_caller), inicial(*dato_caller)
    {
        // The group shows nothing itself: its component only carries the
        // binding and the receivers, inside the panel of its first radio.
        visible_propio = false;
        conserva_espacio = false;
    }
    ~RadioGrupo_t() override;
    // Writes the record whatever it holds: if the variable started at 5 and only three radios were
    // added, nothing was selected and VK_NINGUNO replaces the 5.
    void escribe() override
    {
        *dato = seleccion;
        programa.escribe(seleccion);
    }

    void muestra_seleccion();
    /// Code selects: the selection receivers run when it changed.
    void selecciona(uint32_t indice)
    {
        // With three radios, index 3 or above clears the selection. Slots of destroyed radios
        // still count towards the size.
        if (indice >= radios.size())
            indice = VK_NINGUNO;
        if (indice == seleccion)
            return;
        const VkDespacho despacho;
        seleccion = indice;
        muestra_seleccion();
        vk_lanza(this, TipoReceptor::seleccion);
    }
    // Reached from the clicked signal. Unlike selecciona, it also runs the action receivers and
    // reports the change. Record and widgets are updated first, so a receiver that asks for the
    // state gets the new index.
    void elegido_por_usuario(uint32_t indice)
    {
        if (indice == seleccion) {
            muestra_seleccion(); // the click took the mark away; give it back
            return;
        }
        const VkDespacho despacho;
        seleccion = indice;
        muestra_seleccion();
        vk_lanza(this, TipoReceptor::seleccion);
        vk_lanza(this, TipoReceptor::accion);
        vk_notifica_cambio(this);
    }
    /// The group's component goes, unseen and out of the layout, into the
    /// panel of its first radio, so that it is accepted and destroyed with
    /// the radios.
    void aloja_en(Componente_t* panel)
    {
        // Only the first call with a panel has an effect; radios added later to other panels don't
        // move the group.
        if (padre != nullptr || panel == nullptr)
            return;
        padre = panel;
        panel->hijos.push_back(this);
        QWidget* propio = vk_widget_si_tiene(this);
        if (propio == nullptr)
            return;
        // On the panel's own widget, made for a box without one.
        if (QWidget* del_panel = vk_widget_creandolo(panel)) {
            propio->setParent(del_panel);
            // Without an explicit hide, Qt would show this child together with its parent.
            propio->hide();
        }
    }

    uint32_t* dato;
    // The index wanted at the start; it becomes the selection only once a radio with that index is
    // added.
    uint32_t inicial;
    uint32_t seleccion = VK_NINGUNO;
    // Position equals the radio's index. A destroyed radio leaves a null here instead of being
    // erased, so the others keep their indices; loops must skip nulls.
    std::vector<Radio_t*> radios;
    int max_caracteres = 0;
    VkValorPrograma<uint32_t> programa;
    // Default-value groups: what the context menu of every radio offers.
    bool con_defecto = false;
    // Handed to each radio as it is created, so they have to be set before the first one is added.
    std::function<void()> volver, guardar;
};

namespace {

struct Radio_t : Componente_t
{
    Radio_t(const char* nombre_radio, const QString& texto_radio, RadioGrupo_t* grupo_radio, uint32_t indice_radio)
        : Componente_t(nombre_radio, new VkRadioButton(vk_texto_partido(texto_radio, grupo_radio->max_caracteres))),
          grupo(grupo_radio), indice(indice_radio), original(texto_radio)
    {
        // Qt emits clicked for the user's click and for click(), but not for setChecked, so
        // showing the selection can't come back in here.
        QObject::connect(radio(), &QRadioButton::clicked, radio(), [this](bool) {
            if (grupo != nullptr)
                grupo->elegido_por_usuario(indice);
        });
    }
    ~Radio_t() override
    {
        if (grupo != nullptr && indice < grupo->radios.size())
            grupo->radios[indice] = nullptr;
    }
    QRadioButton* radio() const { return static_cast<QRadioButton*>(vk_widget_si_tiene(this)); }
    bool es_edicion() const override { return true; }
    void set_texto(const QString& t) override
    {
        // The unbroken text is kept so that it can be broken again when the group's width limit
        // changes.
        original = t;
        radio()->setText(vk_texto_partido(t, grupo != nullptr ? grupo->max_caracteres : 0));
    }
    QString texto() const override { return original; }
    bool marcado() const override { return radio()->isChecked(); }
    // Unmarking acts only on the selected radio: with 1 selected, unmarking radio 2 changes
    // nothing, while unmarking radio 1 leaves none selected.
    void set_marcado(bool m) override
    {
        if (grupo == nullptr)
            return;
        if (m)
            grupo->selecciona(indice);
        else if (grupo->seleccion == indice)
            grupo->selecciona(VK_NINGUNO);
    }
    // Goes through the same signal as a real click, so the action receivers run too.
    void pulsa() override
    {
        if (radio()->isEnabled())
            radio()->click();
    }

    RadioGrupo_t* grupo;
    uint32_t indice;
    QString original;
};

// `linea` comes from the caller, so the report points at the public function that was given the
// null group.
RadioGrupo_t* grupo_o_error(RadioGrupo_t* grupo, int linea)
{
    if (grupo == nullptr)
        error_interno("(radiogrp) != NULL", modulo, linea, 0);
    return grupo;
}

/// A new radio of the group; the caller places it, then the group finds its
/// home and the radio shows whether it is the selected one.
Radio_t* nuevo_radio(RadioGrupo_t* grupo, const char* nombre, const WCHAR* texto)
{
    const auto indice = static_cast<uint32_t>(grupo->radios.size());
    auto* r = new Radio_t(nombre, vk_qstring(texto), grupo, indice);
    grupo->radios.push_back(r);
    // If the variable held 2, the radios with index 0 and 1 leave the selection empty and the
    // third one takes it. The field is set directly, so no receiver runs, and a selection already
    // made by code is kept.
    if (grupo->seleccion == VK_NINGUNO && indice == grupo->inicial)
        grupo->seleccion = indice;
    if (grupo->con_defecto)
        vk_ofrece_valor_defecto(vk_widget_si_tiene(r), grupo->volver, grupo->guardar);
    return r;
}

// Must run after the radio is placed, because the group takes its home from `r->padre`.
void termina_radio(RadioGrupo_t* grupo, Radio_t* r, Componente_t** comp)
{
    grupo->aloja_en(r->padre);
    grupo->muestra_seleccion();
    if (comp != nullptr)
        *comp = r;
}

} // namespace

// Radios may outlive the group; with the pointer cleared, their clicks and set_marcado do nothing.
RadioGrupo_t::~RadioGrupo_t()
{
    for (Radio_t* r : radios)
        if (r != nullptr)
            r->grupo = nullptr;
}

void RadioGrupo_t::muestra_seleccion()
{
    for (Radio_t* r : radios) {
        if (r == nullptr)
            continue;
        // setChecked would emit toggled for each radio that changes; the blocker keeps this
        // refresh silent.
        const QSignalBlocker bloqueo(r->radio());
        r->radio()->setChecked(r->indice == seleccion);
    }
}

Componente_t* nousar_radiogrp_crea(const char* nombre, uint32_t* indice)
{
    if (indice == nullptr) {
        error_interno("(dato) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    return new RadioGrupo_t(nombre, indice);
}

Componente_t* nousar_radiogrp_creaConValorDefecto(const char* nombre, uint32_t* indice, uint32_t indice_defecto,
                                                  uint32_t* indice_programa)
{
    if (indice == nullptr) {
        error_interno("(dato) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    auto* g = new RadioGrupo_t(nombre, indice);
    g->programa.variable = indice_programa;
    g->con_defecto = true;
    // Going back to the default counts as a selection by code: the selection receivers run if it
    // changes, the action receivers don't.
    g->volver = [g, indice_defecto] { g->selecciona(indice_defecto); };
    g->guardar = g->programa.conmuta();
    return g;
}

// Gives null for a component of another kind, and for null.
RadioGrupo_t* radiogrp_getRadioGrupo(Componente_t* comp)
{
    return dynamic_cast<RadioGrupo_t*>(comp);
}

Componente_t* radiogrp_anadeRadio_u(RadioGrupo_t* grupo, Panel_t* panel, const char* nombre, const WCHAR* texto)
{
    Componente_t* comp = nullptr;
    radiogrp_anadeRadioEx_u(grupo, panel, nombre, texto, &comp);
    return comp;
}

void radiogrp_anadeRadioEx_u(RadioGrupo_t* grupo, Panel_t* panel, const char* nombre, const WCHAR* texto,
                             Componente_t** comp)
{
    if (grupo_o_error(grupo, __LINE__) == nullptr)
        return;
    if (panel == nullptr) {
        error_interno("(panel) != NULL", modulo, __LINE__, 0);
        return;
    }
    Radio_t* r = nuevo_radio(grupo, nombre, texto);
    panel_anade(panel, r);
    termina_radio(grupo, r, comp);
}

void radiogrp_anadeRadioEnGridEx_u(RadioGrupo_t* grupo, Panel_t* grid, const char* nombre, const WCHAR* texto,
                                   uint32_t fila, uint32_t columna, Componente_t** comp)
{
    if (grupo_o_error(grupo, __LINE__) == nullptr)
        return;
    if (grid == nullptr) {
        error_interno("(panel_grid) != NULL", modulo, __LINE__, 0);
        return;
    }
    Radio_t* r = nuevo_radio(grupo, nombre, texto);
    panel_anadeEnGrid(grid, fila, columna, r);
    termina_radio(grupo, r, comp);
}

void radiogrp_anadeRadioEnBloqueEx_u(RadioGrupo_t* grupo, Panel_t* tabla, const char* nombre, const WCHAR* texto,
                                     uint32_t fila_ini, uint32_t columna_ini, uint32_t fila_fin, uint32_t columna_fin,
                                     Componente_t** comp)
{
    if (grupo_o_error(grupo, __LINE__) == nullptr)
        return;
    if (tabla == nullptr) {
        error_interno("(panel_tabla) != NULL", modulo, __LINE__, 0);
        return;
    }
    Radio_t* r = nuevo_radio(grupo, nombre, texto);
    disptabla_setEnBloque(tabla, r, fila_ini, columna_ini, fila_fin, columna_fin, 0, FALSO);
    termina_radio(grupo, r, comp);
}

uint32_t radiogrp_getEstado(RadioGrupo_t* grupo)
{
    return grupo_o_error(grupo, __LINE__) != nullptr ? grupo->seleccion : VK_NINGUNO;
}

void radiogrp_setEstado(RadioGrupo_t* grupo, uint32_t indice)
{
    if (grupo_o_error(grupo, __LINE__) != nullptr)
        grupo->selecciona(indice);
}

// The receiver is taken over in either case: without a group it is destroyed here.
void radiogrp_anadeReceptorSeleccion(RadioGrupo_t* grupo, ReceptorItemSel_t* receptor)
{
    if (grupo_o_error(grupo, __LINE__) == nullptr) {
        rcp_destruye(&receptor);
        return;
    }
    comp_anadeReceptorSeleccion(grupo, receptor);
}

void radiogrp_estableceAnchoMaximoRadioBotones(RadioGrupo_t* grupo, uint32_t caracteres)
{
    if (grupo_o_error(grupo, __LINE__) == nullptr)
        return;
    // The cap keeps the value well within an int. Radios already added are broken anew from their
    // original text; later ones read the limit when they are constructed.
    grupo->max_caracteres = static_cast<int>(std::min<uint32_t>(caracteres, 10000));
    for (Radio_t* r : grupo->radios)
        if (r != nullptr)
            r->set_texto(r->original);
}
