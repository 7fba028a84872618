// Editing a list: the view and its cell editors, the test-then-write road of
// a cell, cell buttons, keys, double clicks, and the list's part in the
// accept road (open editors, row checks, the working copy written back).
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/lista_qt.h"
#include "host/toolkit/tecla_qt.h"
#include "host/toolkit/texto_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/fundal.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <string>

namespace {

// Goes with the line number into the error reports and text releases of this code.
constexpr const char* modulo = "velkit lista edicion";

// Twelve significant digits hide the noise of binary fractions (0.1 + 0.2 reads 0.3), yet print
// the 32-bit limits, such as 4294967295, in full and without an exponent.
QString numero(double v)
{
    return QString::number(v, 'g', 12);
}

// A held limit as the user reads it: in the current system, with its symbol.
QString con_unidad(double guardado, uint32_t unidad)
{
    const QString simbolo = vk_qstring(cnv_strextunids(unidad));
    // CIERTO converts from the held basis to the unit shown; interpreta() passes FALSO for the way
    // back.
    const QString n = numero(cnv_convierte(guardado, unidad, CIERTO));
    return simbolo.isEmpty() ? n : n + QLatin1Char(' ') + simbolo;
}

// The accept check that lista_nousar_setFuncionSePuedeFinalizar registers. Rows are tested in
// order and the first refusal ends the test; the check of the whole list runs after the rows have
// passed. A check that was not given counts as passed.
qzbool se_puede_finalizar(bloque_parametros_t* bloque)
{
    void* dato = nullptr;
    // The block carries the list's pointer in its first bytes; copying them out assumes nothing
    // about their alignment.
    std::memcpy(&dato, qzarspy_bloque_bytes(bloque), sizeof dato);
    auto* lista = static_cast<Lista_t*>(dato);
    if (lista == nullptr)
        return CIERTO;
    if (lista->fila_ok != nullptr)
        for (uint32_t f = 0; f < lista->num_filas(); ++f)
            if (lista->fila_ok(lista, f, lista->fila(f), lista->dato_ok) != CIERTO) {
                // Shows the user the row that was refused. This selects from code, so the
                // selection receivers do not run.
                lista_setIndiceSeleccionado(lista, f);
                return FALSO;
            }
    if (lista->lista_ok != nullptr)
        return lista->lista_ok(lista, lista->dato_ok) == CIERTO ? CIERTO : FALSO;
    return CIERTO;
}

} // namespace

// Returns nothing when the text was read, otherwise the message to show. salida is written just on
// success, so a caller may pass the variable the text came from, as escribe_celda() does.
std::optional<QString> Lista_t::interpreta(const Columna_t* col, const QString& texto, QVariant& salida) const
{
    const QString t = texto.trimmed();
    switch (col->valor) {
    case ValorCelda::real:
    case ValorCelda::entero:
    case ValorCelda::con_signo: {
        // The base layer's reading, as every number field has it: a point or
        // a comma, and a value below the smallest double as the nearest one.
        const std::u16string n = t.toStdU16String();
        // Tested before the conversion, so that a text that is no number is refused with the
        // column's title and not read as some value.
        if (num_EsNumeroReal_u(n.c_str()) != CIERTO)
            return vk_texto_no_numero(col->titulo);
        const double v = widestr_nousar_atof(n.c_str());
        // Limits apply only when they span something: with both at 0, as with a minimum above the
        // maximum, the column has no range.
        const bool con_rango = col->minimo < col->maximo;
        if (col->valor == ValorCelda::real) {
            // What is typed is in the unit of the current system; the caller
            // holds the value, and the limits, in the unit's basis. The
            // precision forgives what rounding to it would bring inside.
            const double guardado = cnv_convierte(v, col->unidad, FALSO);
            // Half the precision, brought to the basis like the value. With a factor of 1, a
            // precision of 0.01 and a maximum of 10, the margin is 0.005: 10.004 passes and 10.006
            // does not. fabs keeps the margin positive should the conversion turn its sign.
            const double margen =
                col->precision > 0 ? std::fabs(cnv_convierte(col->precision / 2, col->unidad, FALSO)) : 0;
            if (con_rango && (guardado < col->minimo - margen || guardado > col->maximo + margen))
                return vk_texto_rango(col->titulo, con_unidad(col->minimo, col->unidad),
                                      con_unidad(col->maximo, col->unidad));
            // The value is kept as typed, even when it passed thanks to the margin; it is not
            // pulled to the limit.
            salida = guardado;
            return std::nullopt;
        }
        // Halves go away from zero, 2.5 to 3 and -2.5 to -3, and the range is tested on the
        // rounded number.
        const double redondeado = std::round(v);
        // The 32-bit range of the column's kind comes first, since the value is cut to 32 bits
        // when it is written.
        const double menor = col->valor == ValorCelda::entero ? 0.0 : -2147483648.0;
        const double mayor = col->valor == ValorCelda::entero ? 4294967295.0 : 2147483647.0;
        // The column's limits can only narrow that range: -5 to 10 on an unsigned column becomes 0
        // to 10.
        const double lo = con_rango ? std::max(menor, col->minimo) : menor;
        const double hi = con_rango ? std::min(mayor, col->maximo) : mayor;
        if (redondeado < lo || redondeado > hi)
            return vk_texto_rango(col->titulo, numero(lo), numero(hi));
        salida = static_cast<qlonglong>(redondeado);
        return std::nullopt;
    }
    case ValorCelda::booleano:
        // Any other text, the empty one included, reads as false; a boolean column gives no error
        // here.
        salida = t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                 t.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0;
        return std::nullopt;
    case ValorCelda::enumerado: {
        // The value of an enumerated column is the position of its text in textos, matched with
        // its letter case; -1 means no such entry.
        const qsizetype i = col->textos.indexOf(t);
        if (i < 0)
            return vk_texto_no_numero(col->titulo);
        salida = static_cast<qlonglong>(i);
        return std::nullopt;
    }
    case ValorCelda::fecha: {
        QDateTime d = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy hh:mm"));
        // A date typed without a time is taken at midnight: 05/03/2024 becomes 5 March 2024,
        // 00:00.
        if (!d.isValid())
            d = QDateTime(QDate::fromString(t, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
        if (!d.isValid())
            return vk_texto_no_numero(col->titulo);
        salida = d;
        return std::nullopt;
    }
    // Gives back the text as it came, outer spaces included, and not the trimmed one.
    default: salida = texto; return std::nullopt;
    }
}

// The one road by which a new value reaches a record: read the text, test it, select the row,
// store, then tell the caller. Nothing is stored before the tests pass. No result means the value
// was written, an empty text means it was refused without a message, and another text is the
// message. avisa decides whether that message is also shown here.
std::optional<QString> Lista_t::escribe_celda(uint32_t f, uint32_t c, const QVariant& nuevo, bool avisa)
{
    Columna_t* col = columna(c);
    if (col == nullptr || !celda_editable(f, c))
        return QString();
    QVariant v = nuevo;
    // Typed texts of number, pop-up and date columns become values first.
    if (v.typeId() == QMetaType::QString && col->valor != ValorCelda::texto && col->valor != ValorCelda::texto_u) {
        if (std::optional<QString> error = interpreta(col, v.toString(), v)) {
            // With avisa false the message just goes back to the caller; the accept road reports
            // it later.
            if (avisa) {
                const std::u16string texto = error->toStdU16String();
                dlgavis_aviso_u(lista_getDialogo(this), texto.c_str());
            }
            return error;
        }
    }
    // Not null, because celda_editable() has already refused rows that reach no record.
    void* dato = dato_de(col, f);
    WCHAR* msg = nullptr;
    bool valido = true;
    // Both forms live until the end of the method, as the check and the setter are given pointers
    // into them.
    const std::string ansi = v.toString().toUtf8().toStdString();
    const std::u16string wide = v.toString().toStdU16String();
    if (col->valido != nullptr) {
        // valido is held under one type and cast back by the column's kind, so the function
        // registered must be the one that fits valor.
        switch (col->valor) {
        case ValorCelda::real:
            valido = reinterpret_cast<vk_lista_valido_double_t>(col->valido)(v.toDouble(), col->datos_columna, &msg) ==
                     CIERTO;
            break;
        case ValorCelda::texto:
            valido = reinterpret_cast<vk_lista_valido_texto_t>(col->valido)(ansi.c_str(), col->datos_columna, &msg) ==
                     CIERTO;
            break;
        case ValorCelda::texto_u:
            valido = reinterpret_cast<vk_lista_valido_texto_u_t>(col->valido)(wide.c_str(), col->datos_columna, &msg) ==
                     CIERTO;
            break;
        case ValorCelda::entero:
        case ValorCelda::enumerado:
            valido = reinterpret_cast<vk_lista_valido_ulong_t>(col->valido)(static_cast<uint32_t>(v.toLongLong()),
                                                                            col->datos_columna, &msg) == CIERTO;
            break;
        case ValorCelda::con_signo:
            valido = reinterpret_cast<vk_lista_valido_long_t>(col->valido)(static_cast<int32_t>(v.toLongLong()),
                                                                           col->datos_columna, &msg) == CIERTO;
            break;
        case ValorCelda::booleano:
            valido = reinterpret_cast<vk_lista_valido_bool_t>(col->valido)(v.toBool() ? CIERTO : FALSO,
                                                                           col->datos_columna, &msg) == CIERTO;
            break;
        // A date is not put to valido: it reaches the setter untested.
        default: break;
        }
    }
    if (!valido) {
        const QString texto = vk_qstring_libera(msg, modulo, __LINE__);
        // A refusal without a message opens no box, but the value is refused all the same.
        if (avisa && !texto.isEmpty()) {
            const std::u16string t = texto.toStdU16String();
            dlgavis_aviso_u(lista_getDialogo(this), t.c_str());
        }
        return texto;
    }
    // A check that accepts the value may still have set a message, so it is released on this path
    // too.
    widestr_nousar_destruye(&msg, modulo, __LINE__);

    // The edited row is selected before anything of the caller's runs.
    desde_codigo = true;
    // Left alone when the row is already the sole selected one; otherwise a wider selection
    // shrinks to this row. While desde_codigo is up, the selection receivers keep silent.
    if (seleccionado() != f || seleccionadas().size() != 1)
        selecciona(f, c);
    desde_codigo = false;

    switch (col->origen) {
    case OrigenColumna::campo: {
        char* campo = static_cast<char*>(dato) + col->offset;
        switch (col->valor) {
        case ValorCelda::texto: {
            char* viejo = nullptr;
            std::memcpy(&viejo, campo, sizeof viejo);
            // The field owns its text: the old one is released and a fresh copy put in its place.
            // The new text was copied to ansi beforehand, so it does not depend on the old one.
            qzarstr_destruye(&viejo);
            char* copia_texto = cad_copia_cadena(ansi.c_str());
            std::memcpy(campo, &copia_texto, sizeof copia_texto);
            break;
        }
        case ValorCelda::texto_u: {
            WCHAR* viejo = nullptr;
            std::memcpy(&viejo, campo, sizeof viejo);
            widestr_nousar_destruye(&viejo, modulo, __LINE__);
            WCHAR* copia_texto = widestr_nousar_copia(wide.c_str(), modulo, __LINE__);
            std::memcpy(campo, &copia_texto, sizeof copia_texto);
            break;
        }
        case ValorCelda::real: {
            const double d = v.toDouble();
            std::memcpy(campo, &d, sizeof d);
            break;
        }
        default: {
            // The other kinds are stored as one 32-bit word; a ticked box becomes 1 and an
            // unticked one 0.
            const auto u = static_cast<uint32_t>(v.toLongLong());
            std::memcpy(campo, &u, sizeof u);
            break;
        }
        }
        break;
    }
    // set is not null here, since celda_editable() refuses a column of this origin without a
    // setter.
    case OrigenColumna::generica:
        switch (col->valor) {
        case ValorCelda::real:
            reinterpret_cast<vk_lista_set_double_t>(col->set)(dato, col->datos_columna, v.toDouble());
            break;
        case ValorCelda::texto:
            reinterpret_cast<vk_lista_set_texto_t>(col->set)(dato, col->datos_columna, ansi.c_str());
            break;
        case ValorCelda::texto_u:
            reinterpret_cast<vk_lista_set_texto_u_t>(col->set)(dato, col->datos_columna, wide.c_str());
            break;
        case ValorCelda::entero:
        case ValorCelda::enumerado:
            reinterpret_cast<vk_lista_set_ulong_t>(col->set)(dato, col->datos_columna,
                                                             static_cast<uint32_t>(v.toLongLong()));
            break;
        case ValorCelda::con_signo:
            reinterpret_cast<vk_lista_set_long_t>(col->set)(dato, col->datos_columna,
                                                            static_cast<int32_t>(v.toLongLong()));
            break;
        case ValorCelda::booleano:
            reinterpret_cast<vk_lista_set_bool_t>(col->set)(dato, col->datos_columna, v.toBool() ? CIERTO : FALSO);
            break;
        case ValorCelda::fecha: {
            const QDateTime d = v.toDateTime();
            // Starts zeroed, so the members not filled below are 0. tm counts years from 1900 and
            // months from 0: 5 March 2024 is 124, 2, 5. The setter gets the address of a local,
            // good for the length of the call.
            tm t{};
            t.tm_year = d.date().year() - 1900;
            t.tm_mon = d.date().month() - 1;
            t.tm_mday = d.date().day();
            t.tm_hour = d.time().hour();
            t.tm_min = d.time().minute();
            t.tm_sec = d.time().second();
            reinterpret_cast<vk_lista_set_fecha_t>(col->set)(dato, col->datos_columna, &t);
            break;
        }
        case ValorCelda::icono: break;
        }
        break;
    // Nothing is stored for these; the receivers below find the value in externa.
    case OrigenColumna::calculada:
    case OrigenColumna::icono: break;
    }
    if (col->al_cambiar != nullptr)
        col->al_cambiar(dato, col->datos_columna);
    // Holds the cell and its new value while the column's receivers run, and is emptied after
    // them.
    externa = {f, c, v};
    // The receivers of a column whose cells show a button are the button's:
    // they run when it is pressed, not when a value is typed or pasted.
    if (!col->con_botones) {
        Evento_t evento{this, 0, false};
        for (auto& r : col->receptores) {
            // Receivers run in the order they were added, until one sets parar.
            r->manejador(&evento, r->bloque);
            if (evento.parar)
                break;
        }
    }
    externa = {};
    vk_lanza(this, TipoReceptor::accion);
    // The whole row is announced as changed, since a setter or a receiver may have altered what
    // other columns show.
    lista_filaActualizar(this, f);
    vk_notifica_cambio(this);
    return std::nullopt;
}

// Runs the column's receivers for a pressed button. The row is selected first, silently, so that a
// receiver that asks for the selection finds the row of the button.
void Lista_t::pulsa_boton(uint32_t f, uint32_t c)
{
    Columna_t* col = columna(c);
    if (col == nullptr || !col->con_botones || f >= num_filas())
        return;
    // Asked again here, because editorEvent() looks only at the button's rectangle and not at
    // whether the button was drawn.
    if (col->boton_visible != nullptr && col->boton_visible(col->boton_dato, f) != CIERTO)
        return;
    desde_codigo = true;
    selecciona(f, c);
    desde_codigo = false;
    Evento_t evento{this, 0, false};
    for (auto& r : col->receptores) {
        r->manejador(&evento, r->bloque);
        if (evento.parar)
            break;
    }
}

// Reached for cells that cannot be edited, since on the others a double click opens the editor.
// The row is selected, if it was not, before the receivers run.
void Lista_t::doble_click(uint32_t f)
{
    if (f >= num_filas() || receptores_doble_click.empty())
        return;
    if (seleccionado() != f) {
        desde_codigo = true;
        selecciona(f);
        desde_codigo = false;
    }
    Evento_t evento{this, 0, false};
    // Goes by index and rereads the size, so a receiver may add another one while the loop runs.
    for (size_t i = 0; i < receptores_doble_click.size(); ++i) {
        Receptor_t* r = receptores_doble_click[i].get();
        r->manejador(&evento, r->bloque);
        if (evento.parar)
            break;
    }
}

// First step of the accept road: commits the open editor and leaves a refusal, if there is one,
// for valida().
void Lista_t::confirma_editor()
{
    rechazo_editor.reset();
    // A failed commit has to leave a refusal behind, even one without text; otherwise valida()
    // would let the dialog go on.
    if (!vista()->confirma_editor() && !rechazo_editor)
        rechazo_editor = QString();
}

// Hands over the refusal that confirma_editor() left, so it has to run after it. The refusal is
// used up, and a later accept starts without it.
bool Lista_t::valida(Rechazo& rechazo)
{
    if (!rechazo_editor)
        return true;
    rechazo.mensaje = *rechazo_editor;
    rechazo_editor.reset();
    return false;
}

// Brings the caller's array up to the working copy. A list that edits in place has nothing to
// bring over, but its al_escribir still runs.
void Lista_t::escribe()
{
    if (al_escribir)
        al_escribir();
    if (en_sitio || copia_trabajo == nullptr)
        return;
    const uint32_t n = arr_NumElemsPuntero(copia_trabajo);
    // When the number of rows is the same and compara finds each pair equal, the caller's array is
    // not touched and its records keep their addresses.
    if (compara != nullptr && n == arr_NumElemsPuntero(filas_caller)) {
        bool iguales = true;
        for (uint32_t i = 0; i < n && iguales; ++i)
            iguales =
                compara(arr_GetPunteroConTipo(filas_caller, i), arr_GetPunteroConTipo(copia_trabajo, i)) == CIERTO;
        if (iguales)
            return;
    }
    // The caller's old records are destroyed and replaced with copies, so pointers held to them no
    // longer hold. The working copy keeps its own records, and the list can go on being edited.
    arr_ReduceTamanyoEstructurasConTipo(filas_caller, 0, destruye);
    for (uint32_t i = 0; i < n; ++i)
        arr_AppendPunteroConTipo(filas_caller, copia(arr_GetPunteroConTipo(copia_trabajo, i)));
}

// The view.

VkVistaLista::VkVistaLista(Lista_t* lista) : lista_(lista)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Fixed row heights: a long list is never measured row by row.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column takes up the width that is left over.
    horizontalHeader()->setStretchLastSection(true);
    // The clicks are answered by the handler set in the list's constructor, which sorts the rows
    // through ordena(); the view's own sorting is not used.
    horizontalHeader()->setSectionsClickable(true);
    // A wrapped text would not fit the fixed row height.
    setWordWrap(false);
    setAlternatingRowColors(true);
    // Rows are chosen with the arrows; Tab goes on to the next control.
    setTabKeyNavigation(false);
}

// Commits the open editor without a message box and tells whether that went well. commitData()
// leads to setModelData() of the delegate, which leaves a refusal in rechazo_editor; that is the
// sole sign of failure.
bool VkVistaLista::confirma_editor()
{
    QWidget* editor = editor_abierto.data();
    // No editor open counts as success.
    if (editor == nullptr || state() != QAbstractItemView::EditingState)
        return true;
    auto* delegado = static_cast<VkDelegadoLista*>(itemDelegate());
    const QModelIndex i = currentIndex();
    // The refusal is to be handed to the accept road, not shown in a box from here.
    delegado->avisa = false;
    const QVariant antes = i.isValid() ? model()->data(i, Qt::EditRole) : QVariant();
    lista_->rechazo_editor.reset();
    commitData(editor);
    delegado->avisa = true;
    // The editor stays open with what was typed, for the user to correct.
    if (lista_->rechazo_editor)
        return false;
    // NoHint closes it without opening an editor on a neighbouring cell.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void VkVistaLista::keyPressEvent(QKeyEvent* evento)
{
    // Keys typed in a cell editor are the editor's, never the receivers'.
    if (state() != QAbstractItemView::EditingState) {
        // A key without a code, 0, goes straight to the view.
        const uint32_t vk = vk_codigo_de_tecla(evento->key(), evento->modifiers());
        if (vk != 0) {
            bool parado = false;
            // One event serves all the receivers, so what one writes in it the next one sees.
            Evento_t e{lista_, vk, false};
            e.modificadores = vk_modificadores_de(evento->modifiers());
            for (size_t i = 0; i < lista_->receptores.size() && !parado; ++i) {
                Receptor_t* r = lista_->receptores[i].get();
                if (r->tipo != TipoReceptor::tecla)
                    continue;
                r->manejador(&e, r->bloque);
                parado = e.parar;
            }
            // A receiver that stopped the key keeps it from the view: it moves no row and opens no
            // editor.
            if (parado)
                return;
        }
    }
    QTableView::keyPressEvent(evento);
}

void VkVistaLista::contextMenuEvent(QContextMenuEvent* evento)
{
    // Built anew at each request, so the entries match the list's present state. exec() returns
    // once the menu has closed, and then it can be deleted.
    QMenu* menu = vk_lista_menu_contextual(lista_, this);
    if (menu == nullptr)
        return;
    if (!menu->isEmpty())
        menu->exec(evento->globalPos());
    delete menu;
}

void VkVistaLista::paintEvent(QPaintEvent* evento)
{
    QTableView::paintEvent(evento);
    // The picture is drawn over an empty list, after the base class has painted. Its size is taken
    // in device-independent pixels to centre it on dense screens as well: 32 by 32 about (100, 80)
    // starts at (84, 64).
    if (lista_->num_filas() == 0 && !lista_->icono_vacio.isNull()) {
        QPainter p(viewport());
        const QRect r = viewport()->rect();
        const QSize s = lista_->icono_vacio.deviceIndependentSize().toSize();
        p.drawPixmap(r.center() - QPoint(s.width() / 2, s.height() / 2), lista_->icono_vacio);
    }
}

// The delegate.

QRect vk_lista_rect_boton(const QRect& celda)
{
    // One pixel stays free above and below, up to a side of 22: a cell 20 high gets a button of
    // 18, one 40 high a button of 22 placed 9 down. paint() and editorEvent() share this
    // rectangle, so the place drawn is the place that answers.
    const int lado = std::min(celda.height() - 2, 22);
    return {celda.right() - lado, celda.top() + (celda.height() - lado) / 2, lado, lado};
}

// Gives a pop-up for enumerated columns, a date field for dates and a text field for the rest,
// which are the three kinds that setEditorData() and setModelData() know.
QWidget* VkDelegadoLista::createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                                       const QModelIndex& indice) const
{
    const Columna_t* col = lista_->columna(static_cast<uint32_t>(indice.column()));
    QWidget* editor = nullptr;
    if (col != nullptr && col->valor == ValorCelda::enumerado) {
        auto* combo = new QComboBox(padre);
        combo->addItems(col->textos);
        editor = combo;
    } else if (col != nullptr && col->valor == ValorCelda::fecha) {
        auto* fecha = new QDateTimeEdit(padre);
        fecha->setDisplayFormat(col->con_hora ? QStringLiteral("dd/MM/yyyy hh:mm") : QStringLiteral("dd/MM/yyyy"));
        fecha->setCalendarPopup(true);
        editor = fecha;
    } else {
        editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
        // For numbers Qt's default editor is a spin box. It is replaced by a text field, so that
        // what is typed goes through interpreta() with its units and limits.
        if (editor == nullptr || qobject_cast<QLineEdit*>(editor) == nullptr) {
            delete editor;
            editor = new QLineEdit(padre);
        }
    }
    // Remembered for confirma_editor(), which commits it when the dialog is accepted.
    lista_->vista()->editor_abierto = editor;
    return editor;
}

// A text field gets the same text the cell shows. setModelData() relies on this to see that
// nothing was typed: 1.23456 shown as 1.23 keeps its digits if the editor is left as it was.
void VkDelegadoLista::setEditorData(QWidget* editor, const QModelIndex& indice) const
{
    const auto f = static_cast<uint32_t>(indice.row());
    const auto c = static_cast<uint32_t>(indice.column());
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentIndex(static_cast<int>(lista_->valor_celda(f, c).toLongLong()));
    else if (auto* fecha = qobject_cast<QDateTimeEdit*>(editor))
        fecha->setDateTime(lista_->valor_celda(f, c).toDateTime());
    else if (auto* linea = qobject_cast<QLineEdit*>(editor))
        linea->setText(lista_->texto_celda(f, c));
}

// Writes through escribe_celda() and not through the model, so that avisa can choose between a box
// and a silent refusal.
void VkDelegadoLista::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& indice) const
{
    const auto f = static_cast<uint32_t>(indice.row());
    const auto c = static_cast<uint32_t>(indice.column());
    QVariant nuevo;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A pop-up left with no entry chosen (the value was none of them)
        // is no choice: the value stays.
        if (combo->currentIndex() < 0)
            return;
        nuevo = static_cast<qlonglong>(combo->currentIndex());
    } else if (auto* fecha = qobject_cast<QDateTimeEdit*>(editor))
        nuevo = fecha->dateTime();
    else if (auto* linea = qobject_cast<QLineEdit*>(editor)) {
        // An untouched cell is not written again.
        if (linea->text() == lista_->texto_celda(f, c))
            return;
        nuevo = linea->text();
    }
    // Drops a commit that arrives while the first is still being written, as can happen when a
    // message box takes the focus from the editor.
    if (escribiendo_)
        return;
    escribiendo_ = true;
    const std::optional<QString> rechazo = lista_->escribe_celda(f, c, nuevo, avisa);
    escribiendo_ = false;
    // Editors closed during the write were only hidden; now they can go. deleteLater() waits for
    // the event loop, because callers further up may still be using them.
    for (QPointer<QWidget>& e : por_destruir_)
        if (e != nullptr)
            e->deleteLater();
    por_destruir_.clear();
    if (rechazo)
        lista_->rechazo_editor = *rechazo;
}

// Forgets the open editor before it goes, so that confirma_editor() does not commit it. During a
// write the editor is hidden and put aside, since setModelData() is still running on its behalf.
void VkDelegadoLista::destroyEditor(QWidget* editor, const QModelIndex& indice) const
{
    VkVistaLista* vista = lista_->vista();
    if (vista->editor_abierto == editor)
        vista->editor_abierto = nullptr;
    if (escribiendo_) {
        editor->hide();
        por_destruir_.emplace_back(editor);
        return;
    }
    QStyledItemDelegate::destroyEditor(editor, indice);
}

void VkDelegadoLista::paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const
{
    QStyledItemDelegate::paint(pintor, opcion, indice);
    const Columna_t* col = lista_->columna(static_cast<uint32_t>(indice.column()));
    if (col == nullptr || !col->con_botones)
        return;
    const auto f = static_cast<uint32_t>(indice.row());
    if (col->boton_visible != nullptr && col->boton_visible(col->boton_dato, f) != CIERTO)
        return;
    QStyleOptionButton boton;
    boton.rect = vk_lista_rect_boton(opcion.rect);
    // A button with a picture shows no text.
    boton.text = col->boton_icono.isNull() ? col->boton_texto : QString();
    boton.icon = QIcon(col->boton_icono);
    boton.iconSize = QSize(16, 16);
    boton.state = QStyle::State_Enabled | QStyle::State_Raised;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &boton, pintor);
}

// Presses the button on release of the mouse inside its rectangle. Other events go to the base
// class, which also ticks the check boxes by way of setData().
bool VkDelegadoLista::editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcion,
                                  const QModelIndex& indice)
{
    const Columna_t* col = lista_->columna(static_cast<uint32_t>(indice.column()));
    if (col != nullptr && col->con_botones && evento->type() == QEvent::MouseButtonRelease) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        if (vk_lista_rect_boton(opcion.rect).contains(raton->position().toPoint())) {
            lista_->pulsa_boton(static_cast<uint32_t>(indice.row()), static_cast<uint32_t>(indice.column()));
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(evento, modelo, opcion, indice);
}

// Exports.

void lista_anadeReceptorDeFila(Lista_t* lista, ReceptorItemSel_t* receptor)
{
    comp_anadeReceptorSeleccion(lista, receptor);
}

// The list takes the receiver over in either case: it is kept, or destroyed when the list is
// missing or the receiver is of another kind.
void lista_anadeReceptorDobleClick(Lista_t* lista, ReceptorItemSel_t* receptor)
{
    if (receptor == nullptr)
        return;
    if (lista == nullptr || receptor->tipo != TipoReceptor::seleccion) {
        error_interno("(lista) != NULL and an item-selection receiver", modulo, __LINE__, 0);
        rcp_destruye(&receptor);
        return;
    }
    lista->receptores_doble_click.emplace_back(receptor);
}

qzbool lista_hayReceptorDobleClick(Lista_t* lista)
{
    return lista != nullptr && !lista->receptores_doble_click.empty() ? CIERTO : FALSO;
}

void lista_nousar_setFuncionSePuedeFinalizar(Lista_t* lista, const char*, vk_lista_fila_se_puede_finalizar_t fila_ok,
                                             vk_lista_se_puede_finalizar_t lista_ok, void* dato)
{
    if (lista == nullptr) {
        error_interno("(lista) != NULL", modulo, __LINE__, 0);
        return;
    }
    // The component is given the check while the list has none; a later call just replaces the
    // functions, which se_puede_finalizar() reads from the list each time.
    const bool primera = lista->fila_ok == nullptr && lista->lista_ok == nullptr;
    lista->fila_ok = fila_ok;
    lista->lista_ok = lista_ok;
    lista->dato_ok = dato;
    if (primera)
        comp_setFuncionSePuedeFinalizar(lista, &se_puede_finalizar, qzarspy_parametro(1, 8, lista));
}

void lista_anadeIcono(Lista_t* lista, Imagen_t* icono)
{
    // The list keeps a pixmap of its own, made before the image is destroyed below; the caller
    // gives the image up.
    if (lista != nullptr && icono != nullptr)
        lista->icono_vacio = vk_imagen_pixmap(icono, 32);
    imagen_destruye(&icono);
}
