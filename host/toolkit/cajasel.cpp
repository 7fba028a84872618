// Drop-downs: plain, bound to an index or to a value, and editable over a
// text. The record keeps the truth of the selection; the widget shows it.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/defecto_qt.h"
#include "host/toolkit/disposicion_qt.h"
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/qzarstr.h"
#include "platform/qzassert.h"
#include "platform/velkit/cajasel.h"
#include "platform/velkit/imagen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Passed with the line number to the error reports and to the functions that free and copy the
// bound text.
constexpr const char* modulo = "velkit drop-downs";
constexpr int lado_icono = 16;

/// What the drop-down is bound to.
enum class Vinculo { ninguno, indice, valor, texto };

} // namespace

// The selection lives in seleccion, an index into entradas, whose order matches the rows of the
// widget's model. Changes by code update the record first and then call muestra_seleccion; choices
// by the user arrive through elegida_por_usuario. The bound variable is read when the drop-down is
// created and written only by escribe.
struct CajaSeleccion_t : Componente_t
{
    CajaSeleccion_t(const char* nombre_caja, Vinculo vinculo_, bool editable)
        : Componente_t(nombre_caja, new QComboBox), vinculo(vinculo_)
    {
        combo()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo()->setEditable(editable);
        if (editable) {
            // What is typed stays as typed: no completion, and Enter adds no
            // entry.
            combo()->setInsertPolicy(QComboBox::NoInsert);
            combo()->setCompleter(nullptr);
            // textEdited fires for typing only, not for setEditText, so muestra_seleccion does not
            // come back through here.
            QObject::connect(combo()->lineEdit(), &QLineEdit::textEdited, combo(), [this](const QString& t) {
                const VkDespacho despacho;
                texto_libre = t;
                // Typed text is no entry, even if it equals one. This also lets the user pick the
                // previously selected entry again and have it count as a change.
                seleccion = VK_NINGUNO;
                // Change receivers hear of typing only if cajasel_notificaCambioEdit asked for it;
                // vk_notifica_cambio is called either way.
                if (notifica_edicion)
                    lanza_cambio();
                vk_notifica_cambio(this);
            });
        }
        // activated is emitted for choices by the user, not for setCurrentIndex.
        QObject::connect(combo(), &QComboBox::activated, combo(), [this](int i) { elegida_por_usuario(i); });
        muestra_seleccion();
    }
    QComboBox* combo() const { return static_cast<QComboBox*>(vk_widget_si_tiene(this)); }
    QStandardItemModel* modelo() const { return static_cast<QStandardItemModel*>(combo()->model()); }
    bool es_edicion() const override { return true; }
    QString texto() const override { return combo()->currentText(); }
    void set_texto(const QString& t) override
    {
        // A fixed list ignores a text given by code; it is not searched for a matching entry.
        if (!combo()->isEditable())
            return;
        texto_libre = t;
        seleccion = VK_NINGUNO;
        muestra_seleccion();
        // Runs whatever notifica_edicion says, as that flag concerns typing only.
        lanza_cambio();
    }
    void escribe() override
    {
        switch (vinculo) {
        // With nothing selected VK_NINGUNO is written, unlike the valor case.
        case Vinculo::indice:
            *dato_indice = seleccion;
            programa.escribe(seleccion);
            break;
        case Vinculo::valor:
            // With nothing selected the caller's value is left as it was, since there is no entry
            // to take one from.
            if (seleccion != VK_NINGUNO)
                *dato_valor = entradas[seleccion].valor;
            break;
        case Vinculo::texto: {
            // Written from the visible text, so a chosen entry and a typed text are handled alike.
            // The old string at dato_texto is freed before the pointer is replaced by a new copy,
            // so other pointers to the old string end here.
            const std::u16string nuevo = combo()->currentText().toStdU16String();
            widestr_nousar_destruye(dato_texto, modulo, __LINE__);
            *dato_texto = widestr_nousar_copia(nuevo.c_str(), modulo, __LINE__);
            break;
        }
        case Vinculo::ninguno: break;
        }
    }

    struct Entrada
    {
        // Both widths are stored because cajasel_getCadena and cajasel_getCadena_u return pointers
        // into them. texto_ansi holds UTF-8, as toStdString produces it.
        std::u16string texto;
        std::string texto_ansi;
        uint32_t valor;
    };

    /// Appends an entry without raising anything; a bound drop-down selects
    /// the entry that holds its caller's index or value.
    void anade(const QString& t, const QIcon& imagen, const QString& tooltip, uint32_t valor, bool activa)
    {
        const auto indice = static_cast<uint32_t>(entradas.size());
        // VK_NINGUNO as a value stands for the entry's own position: the third entry added that
        // way gets the value 2.
        entradas.push_back({t.toStdU16String(), t.toStdString(), valor == VK_NINGUNO ? indice : valor});
        auto* item = new QStandardItem(imagen, t);
        item->setToolTip(tooltip);
        if (!activa)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        {
            // Adding the first row makes Qt select it and signal that. Only the combo box is
            // silenced; the model still tells it about the new row, and takes ownership of the
            // item.
            const QSignalBlocker bloqueo(combo());
            modelo()->appendRow(item);
        }
        // The initial entry may arrive long after creation, so each addition is compared until one
        // matches. With a bound value of 7 and entries valued 3, 7 and 7, the second is selected
        // and the search ends. It is also skipped while something else is selected.
        if (seleccion == VK_NINGUNO && !busca_inicial_hecha) {
            if ((vinculo == Vinculo::indice && indice == inicial) ||
                (vinculo == Vinculo::valor && entradas.back().valor == inicial)) {
                seleccion = indice;
                busca_inicial_hecha = true;
            }
        }
        // Qt selects the first entry of an empty list by itself; the record
        // says what is selected.
        muestra_seleccion();
    }

    void vacia()
    {
        // Runs no receivers. texto_libre and busca_inicial_hecha survive, so an editable box can
        // show its text again and a refilled list does not go back to an initial entry already
        // found.
        const QSignalBlocker bloqueo(combo());
        modelo()->clear();
        entradas.clear();
        seleccion = VK_NINGUNO;
    }

    void muestra_seleccion()
    {
        const QSignalBlocker bloqueo(combo());
        // An index of -1 shows no entry.
        combo()->setCurrentIndex(seleccion == VK_NINGUNO ? -1 : static_cast<int>(seleccion));
        // Must follow setCurrentIndex, because moving to -1 clears the edit line and would take
        // the free text with it.
        if (combo()->isEditable() && seleccion == VK_NINGUNO)
            combo()->setEditText(texto_libre);
    }

    /// Code selects: the selection receivers and the change receivers run
    /// when it changed.
    void selecciona(uint32_t indice)
    {
        // Indices past the end clear the selection, as VK_NINGUNO itself does. With three entries,
        // 3 selects nothing.
        if (indice >= entradas.size())
            indice = VK_NINGUNO;
        if (indice == seleccion)
            return;
        const VkDespacho despacho;
        seleccion = indice;
        // Keeps the free text in step, so clearing the selection later leaves the last chosen text
        // in an editable box.
        if (seleccion != VK_NINGUNO)
            texto_libre = vk_qstring(entradas[seleccion].texto);
        // Record and widget are both up to date before the first receiver runs, so a receiver can
        // query the drop-down. The accion receivers and vk_notifica_cambio are left to the path of
        // the user's choice.
        muestra_seleccion();
        vk_lanza(this, TipoReceptor::seleccion);
        lanza_cambio();
    }

    void elegida_por_usuario(int i)
    {
        // Qt also emits activated when the user picks the current entry again; that is no change
        // and is dropped here.
        if (i < 0 || static_cast<uint32_t>(i) == seleccion || static_cast<size_t>(i) >= entradas.size())
            return;
        const VkDespacho despacho;
        // The widget already shows the choice, so only the record is updated. Receivers then run
        // in a fixed order: selection, action, change, and the general notification last.
        seleccion = static_cast<uint32_t>(i);
        texto_libre = vk_qstring(entradas[seleccion].texto);
        vk_lanza(this, TipoReceptor::seleccion);
        vk_lanza(this, TipoReceptor::accion);
        lanza_cambio();
        vk_notifica_cambio(this);
    }

    void lanza_cambio()
    {
        if (desconectado)
            return;
        const VkDespacho despacho;
        Evento_t evento{this, 0, false};
        // The count is taken once, so a receiver added by a handler waits for the next change. The
        // second test in the loop covers a list that became shorter meanwhile, and a handler that
        // sets parar keeps the later ones from running.
        const size_t n = cambio.size();
        for (size_t i = 0; i < n && i < cambio.size(); ++i) {
            cambio[i]->manejador(&evento, cambio[i]->bloque);
            if (evento.parar)
                break;
        }
    }

    Vinculo vinculo;
    // At most one of these three pointers is set, the one that matches vinculo. They point at the
    // caller's variables, which must still exist when escribe runs.
    uint32_t* dato_indice = nullptr;
    uint32_t* dato_valor = nullptr;
    WCHAR** dato_texto = nullptr;
    // The bound index or value as it was at creation; later changes to the caller's variable are
    // not seen.
    uint32_t inicial = VK_NINGUNO;
    bool busca_inicial_hecha = false;
    // Default-value drop-downs: the program-level index written on accept
    // when the user asked for it.
    VkValorPrograma<uint32_t> programa;
    // Must stay the same length and order as the model's rows, since seleccion indexes both.
    std::vector<Entrada> entradas;
    uint32_t seleccion = VK_NINGUNO;
    QString texto_libre; // an editable drop-down's text while nothing is selected
    bool notifica_edicion = false;
    // Owns the receivers added by cajasel_anadeReceptorCambio.
    std::vector<std::unique_ptr<Receptor_t>> cambio;
};

namespace {

CajaSeleccion_t* caja_o_error(CajaSeleccion_t* caja, int linea)
{
    // Reports a null but still returns it, so each caller has to test the result.
    if (caja == nullptr)
        error_interno("(cajasel) != NULL", modulo, linea, 0);
    return caja;
}

/// Appends texts of either width and selects one entry afterwards.
template <class F>
void anade_textos(CajaSeleccion_t* caja, uint32_t n, F texto_de, uint32_t indice)
{
    for (uint32_t i = 0; i < n; ++i)
        caja->anade(texto_de(i), QIcon(), QString(), VK_NINGUNO, true);
    // The index counts from the start of the whole list, not from the first text added: with three
    // entries present and two more added, 3 selects the first new one. An index out of range keeps
    // the current selection. The fields are set directly instead of through selecciona, so no
    // receivers run.
    if (indice != VK_NINGUNO && indice < caja->entradas.size()) {
        caja->seleccion = indice;
        caja->texto_libre = vk_qstring(caja->entradas[indice].texto);
        caja->muestra_seleccion();
    }
}

} // namespace

Componente_t* cajasel_crea(const char* nombre)
{
    return new CajaSeleccion_t(nombre, Vinculo::ninguno, false);
}

Componente_t* nousar_cajasel_creaULong(const char* nombre, uint32_t* indice)
{
    if (indice == nullptr) {
        error_interno("(dato) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    auto* caja = new CajaSeleccion_t(nombre, Vinculo::indice, false);
    caja->dato_indice = indice;
    // The list is still empty, so the index is only remembered; anade selects the entry once it
    // exists.
    caja->inicial = *indice;
    return caja;
}

Componente_t* nousar_cajasel_creaULongConValorDefecto(const char* nombre, uint32_t* indice, uint32_t indice_defecto,
                                                      uint32_t* indice_programa)
{
    auto* caja = static_cast<CajaSeleccion_t*>(nousar_cajasel_creaULong(nombre, indice));
    // The null pointer has already been reported by the call above.
    if (caja == nullptr)
        return nullptr;
    caja->programa.variable = indice_programa;
    // Restoring the default goes through selecciona, so receivers run as for a selection by code,
    // and a default beyond the list clears the selection.
    vk_ofrece_valor_defecto(
        vk_widget_si_tiene(caja), [caja, indice_defecto] { caja->selecciona(indice_defecto); },
        caja->programa.conmuta());
    return caja;
}

Componente_t* nousar_cajasel_creaULongNoCorrelativo(const char* nombre, uint32_t* valor)
{
    if (valor == nullptr) {
        error_interno("(dato) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    auto* caja = new CajaSeleccion_t(nombre, Vinculo::valor, false);
    caja->dato_valor = valor;
    // If no entry carries this value nothing is selected, and escribe then leaves the variable
    // untouched.
    caja->inicial = *valor;
    return caja;
}

Componente_t* nousar_cajasel_creaEditable_u(const char* nombre, WCHAR** texto)
{
    if (texto == nullptr) {
        error_interno("(dato) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    auto* caja = new CajaSeleccion_t(nombre, Vinculo::texto, true);
    caja->dato_texto = texto;
    caja->texto_libre = vk_qstring(*texto);
    // The constructor has already shown the empty state, so the initial text needs showing again.
    caja->muestra_seleccion();
    return caja;
}

CajaSeleccion_t* cajasel_getCajaSeleccion(Componente_t* comp)
{
    // Gives null for a component of another kind; the functions that take the result report that
    // through caja_o_error.
    return dynamic_cast<CajaSeleccion_t*>(comp);
}

Componente_t* cajasel_getComp(CajaSeleccion_t* caja)
{
    return caja;
}

void cajasel_anade_u(CajaSeleccion_t* caja, const WCHAR* texto)
{
    if (caja_o_error(caja, __LINE__) != nullptr)
        caja->anade(vk_qstring(texto), QIcon(), QString(), VK_NINGUNO, true);
}

void cajasel_anade_ex_u(CajaSeleccion_t* caja, Imagen_t* icono, const WCHAR* texto, const WCHAR* linea2, uint32_t valor,
                        uint32_t, uint32_t, qzbool activo)
{
    if (caja_o_error(caja, __LINE__) == nullptr) {
        // The icon is taken over even when the call fails, so the caller never frees it.
        imagen_destruye_opcional(&icono);
        return;
    }
    // The pixmap has to be made before the icon is destroyed on the next line.
    const QPixmap p = icono != nullptr ? vk_imagen_pixmap(icono, lado_icono) : QPixmap();
    imagen_destruye_opcional(&icono);
    // The second line is not drawn in the list: it becomes the entry's tooltip. Only the exact
    // value CIERTO leaves the entry selectable.
    caja->anade(vk_qstring(texto), p.isNull() ? QIcon() : QIcon(p), vk_qstring(linea2), valor, activo == CIERTO);
}

void cajasel_anadeNoCorrelativo_u(CajaSeleccion_t* caja, const WCHAR* texto, uint32_t valor)
{
    if (caja_o_error(caja, __LINE__) != nullptr)
        caja->anade(vk_qstring(texto), QIcon(), QString(), valor, true);
}

void cajasel_anadeArray(CajaSeleccion_t* caja, ArrCADENA textos, uint32_t indice)
{
    if (caja_o_error(caja, __LINE__) == nullptr)
        return;
    anade_textos(
        caja, arr_NumElemsCADENA(textos), [textos](uint32_t i) { return QString::fromUtf8(arr_GetCADENA(textos, i)); },
        indice);
}

void cajasel_anadeArray_u(CajaSeleccion_t* caja, ArrCADENA_u textos, uint32_t indice)
{
    if (caja_o_error(caja, __LINE__) == nullptr)
        return;
    anade_textos(
        caja, arr_NumElemsCADENA_u(textos), [textos](uint32_t i) { return vk_qstring(arr_GetCADENA_u(textos, i)); },
        indice);
}

void cajasel_sustituirListaOpciones_u(CajaSeleccion_t* caja, ArrCADENA_u textos, uint32_t indice)
{
    if (caja_o_error(caja, __LINE__) == nullptr)
        return;
    caja->vacia();
    cajasel_anadeArray_u(caja, textos, indice);
    // With an empty array no entry is added and nothing refreshes the widget, so it is done here.
    // Replacing the options runs no receivers, even if the selection ends up different.
    caja->muestra_seleccion();
}

uint32_t cajasel_getIndiceSeleccionado(CajaSeleccion_t* caja)
{
    return caja_o_error(caja, __LINE__) != nullptr ? caja->seleccion : VK_NINGUNO;
}

void cajasel_setIndiceSeleccionado(CajaSeleccion_t* caja, uint32_t indice)
{
    if (caja_o_error(caja, __LINE__) != nullptr)
        caja->selecciona(indice);
}

uint32_t cajasel_getValorSeleccionadoNoCorrelativo(CajaSeleccion_t* caja)
{
    // VK_NINGUNO covers both a null drop-down and an empty selection; the test also keeps it from
    // being used as an index below.
    if (caja_o_error(caja, __LINE__) == nullptr || caja->seleccion == VK_NINGUNO)
        return VK_NINGUNO;
    return caja->entradas[caja->seleccion].valor;
}

const char* cajasel_getCadena(CajaSeleccion_t* caja, uint32_t indice)
{
    if (caja_o_error(caja, __LINE__) == nullptr || indice >= caja->entradas.size())
        return nullptr;
    // The pointer refers to the record's own string and holds only until entries are next added or
    // removed, so callers that need it longer must copy it.
    return caja->entradas[indice].texto_ansi.c_str();
}

const WCHAR* cajasel_getCadena_u(CajaSeleccion_t* caja, uint32_t indice)
{
    if (caja_o_error(caja, __LINE__) == nullptr || indice >= caja->entradas.size())
        return nullptr;
    // Valid for as long as the pointer from cajasel_getCadena is.
    return caja->entradas[indice].texto.c_str();
}

void cajasel_anadeReceptorCambio(CajaSeleccion_t* caja, ReceptorAccion_t* receptor)
{
    if (caja_o_error(caja, __LINE__) == nullptr) {
        // The receiver is taken over in either case: destroyed here, or owned by the list below.
        rcp_destruye(&receptor);
        return;
    }
    // Nulls are kept out because lanza_cambio uses each element without a test.
    if (receptor != nullptr)
        caja->cambio.emplace_back(receptor);
}

void cajasel_notificaCambioEdit(Componente_t* comp, qzbool notificar)
{
    CajaSeleccion_t* caja = caja_o_error(cajasel_getCajaSeleccion(comp), __LINE__);
    if (caja != nullptr)
        caja->notifica_edicion = notificar == CIERTO;
}

void cajasel_setAnchoMaximo(CajaSeleccion_t* caja, uint32_t pixeles)
{
    if (caja_o_error(caja, __LINE__) == nullptr)
        return;
    // Limited before the cast to int, since Qt accepts no width above QWIDGETSIZE_MAX and a large
    // unsigned number would turn negative.
    caja->combo()->setMaximumWidth(static_cast<int>(std::min<uint32_t>(pixeles, QWIDGETSIZE_MAX)));
    // The parent's layout may hold sizes worked out with the old limit; a drop-down without a
    // parent or layout has nothing to refresh.
    if (caja->padre != nullptr && caja->padre->disposicion != nullptr)
        caja->padre->disposicion->invalidate();
}

void cajasel_setAnchoMinimo(CajaSeleccion_t* caja, uint32_t pixeles)
{
    if (caja_o_error(caja, __LINE__) == nullptr)
        return;
    caja->combo()->setMinimumWidth(static_cast<int>(std::min<uint32_t>(pixeles, QWIDGETSIZE_MAX)));
    if (caja->padre != nullptr && caja->padre->disposicion != nullptr)
        caja->padre->disposicion->invalidate();
}

void cajasel_setNumLineasVisiblesAlDesplegar(CajaSeleccion_t* caja, uint32_t lineas)
{
    // Keeps at least one row visible: 0 becomes 1, and 5000 becomes 1000.
    if (caja_o_error(caja, __LINE__) != nullptr)
        caja->combo()->setMaxVisibleItems(static_cast<int>(std::clamp<uint32_t>(lineas, 1, 1000)));
}
