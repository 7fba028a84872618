// The list's own copy, cut and paste of cells through the clipboard, its
// multiple assignment, and the icons and texts of those actions.
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/lista_qt.h"
#include "host/toolkit/texto_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/fundalw.h"
#include "platform/qzarstr.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/panel.h"

#include <QPainter>
#include <QPainterPath>

#include <initializer_list>
#include <string>

namespace {

// Moves cell text between a list and the clipboard as one line per row with tabs between columns,
// and writes a single value down one column of several rows. Copy, cut and multiple assignment
// work on the same choice of rows, while paste spreads out from the current cell. Cut, paste and
// assignment test celda_editable before each escribe_celda, so read-only cells keep their content.
// The rest supplies what a toolbar needs for these actions: whether to show the buttons, their
// texts in Spanish or English, and icons painted at run time.
constexpr const char* modulo = "velkit lista copypaste";

// Icon columns don't count even when marked editable, so a list whose only editable columns hold
// icons gives false, as does one with no columns.
bool hay_editable(Lista_t* lista)
{
    for (const auto& c : lista->columnas)
        if (c->editable && c->valor != ValorCelda::icono)
            return true;
    return false;
}

// The rows a clipboard action works on: the selected ones, else the current.
std::vector<uint32_t> filas_de(Lista_t* lista)
{
    // The result is still empty when nothing is selected and there is no current row, so callers
    // must cope with no rows.
    std::vector<uint32_t> filas = lista->seleccionadas();
    if (filas.empty() && lista->seleccionado() != VK_NINGUNO)
        filas.push_back(lista->seleccionado());
    return filas;
}

void copia(Lista_t* lista)
{
    const std::vector<uint32_t> filas = filas_de(lista);
    // Leaving here keeps the clipboard's present content instead of replacing it with nothing.
    if (filas.empty())
        return;
    ArrCADENA_u lineas = arr_CreaCADENA_u(0);
    for (const uint32_t f : filas) {
        QStringList campos;
        // Read-only columns are copied too, so field positions match column positions and a row
        // pasted from column 0 lines up again.
        for (uint32_t c = 0; c < lista->columnas.size(); ++c)
            campos << lista->texto_celda(f, c);
        arr_AppendCADENA_u(lineas, campos.join(QLatin1Char('\t')).toStdU16String().c_str());
    }
    portapapeles_set_texto_multilinea_unicode(lineas);
    arr_DestruyeCADENA_u(&lineas);
}

QImage lienzo()
{
    QImage imagen(16, 16, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so without this fill the background would be noise.
    imagen.fill(Qt::transparent);
    return imagen;
}

QPen pluma()
{
    return QPen(QColor(0x33, 0x44, 0x55), 1.2);
}

} // namespace

QString vk_lista_texto(int cual)
{
    // The language is asked for on each call, so texts are not fixed at start-up.
    const bool es = vk_en_espanol();
    switch (cual) {
    case vk_texto_lista::cortar: return es ? QStringLiteral("Cortar celdas") : QStringLiteral("Cut cells");
    case vk_texto_lista::copiar: return es ? QStringLiteral("Copiar celdas") : QStringLiteral("Copy cells");
    case vk_texto_lista::pegar: return es ? QStringLiteral("Pegar celdas") : QStringLiteral("Paste cells");
    case vk_texto_lista::asignar:
        return es ? QStringLiteral("Asignar un valor a las filas seleccionadas")
                  : QStringLiteral("Assign one value to the selected rows");
    case vk_texto_lista::confirmar_orden:
        return es ? QStringLiteral("Se va a cambiar el orden de las filas. \u00BFDeseas continuar?")
                  : QStringLiteral("The rows are going to be reordered. Do you wish to continue?");
    // The %1 is a placeholder that the caller fills with arg(), here with the column title.
    case vk_texto_lista::valor_para: return es ? QStringLiteral("Valor de %1") : QStringLiteral("Value of %1");
    default: return {};
    }
}

void lista_copypaste_get_con_botones(Lista_t* lista, qzbool* cortar, qzbool* copiar, qzbool* pegar)
{
    // A list the user cannot edit keeps its toolbar to the caller's actions.
    const qzbool con = lista != nullptr && lista->con_copypaste && hay_editable(lista) ? CIERTO : FALSO;
    // The three buttons share one answer, and a caller may pass null for those it doesn't want.
    for (qzbool* boton : {cortar, copiar, pegar})
        if (boton != nullptr)
            *boton = con;
}

void lista_copypaste_do_copy(Lista_t* lista)
{
    if (lista != nullptr)
        copia(lista);
}

void lista_copypaste_do_cut(Lista_t* lista)
{
    if (lista == nullptr)
        return;
    const std::vector<uint32_t> filas = filas_de(lista);
    // The copy has to come before the blanking loop, or the clipboard would receive the emptied
    // cells.
    copia(lista);
    for (const uint32_t f : filas)
        for (uint32_t c = 0; c < lista->columnas.size(); ++c) {
            const Columna_t* col = lista->columna(c);
            if (!lista->celda_editable(f, c))
                continue;
            // The blank depends on the column type: false for booleans, an empty string for both
            // text types and "0" for the rest.
            const QVariant vacio = col->valor == ValorCelda::booleano ? QVariant(false)
                                   : col->valor == ValorCelda::texto || col->valor == ValorCelda::texto_u
                                       ? QVariant(QString())
                                       : QVariant(QStringLiteral("0"));
            lista->escribe_celda(f, c, vacio, false);
        }
}

void lista_copypaste_do_paste(Lista_t* lista)
{
    if (lista == nullptr || portapapeles_contiene_texto() != CIERTO)
        return;
    ArrCADENA_u lineas = portapapeles_lineas_texto_unicode();
    uint32_t fila = VK_NINGUNO, columna = VK_NINGUNO;
    // The current cell is the top left corner of the paste. With row 2, column 1 current, the line
    // "a<tab>b" puts a in (2,1) and b in (2,2). Without a current cell the paste starts at (0,0).
    lista_getSeleccion(lista, &fila, &columna);
    if (fila == VK_NINGUNO)
        fila = 0;
    if (columna == VK_NINGUNO)
        columna = 0;
    // Lines past the last row are dropped; a refused value stops the paste
    // with its message, keeping what was written before it.
    const uint32_t n = lineas != nullptr ? arr_NumElemsCADENA_u(lineas) : 0;
    bool seguir = true;
    for (uint32_t i = 0; i < n && seguir && fila + i < lista->num_filas(); ++i) {
        const QStringList campos = vk_qstring(arr_GetCADENA_u(lineas, i)).split(QLatin1Char('\t'));
        for (qsizetype j = 0; j < campos.size(); ++j) {
            const auto c = static_cast<uint32_t>(columna + static_cast<uint32_t>(j));
            // Later fields would fall even further right, so the rest of the line is dropped.
            if (c >= lista->columnas.size())
                break;
            // The field meant for a read-only cell is used up, not shifted to the next column,
            // which keeps the remaining fields aligned.
            if (!lista->celda_editable(fila + i, c))
                continue;
            // A true result means the value was refused; seguir then ends the outer loop as well,
            // since break leaves only the inner one.
            if (lista->escribe_celda(fila + i, c, campos[j], true)) {
                seguir = false;
                break;
            }
        }
    }
    arr_DestruyeCADENA_u(&lineas);
}

qzbool lista_asigmult_con_boton_asignacion_multiple(Lista_t* lista)
{
    // A view limited to single selection never has several rows to assign, so the button is
    // withheld there.
    return lista != nullptr && lista->con_copypaste && hay_editable(lista) &&
                   lista->vista()->selectionMode() != QAbstractItemView::SingleSelection
               ? CIERTO
               : FALSO;
}

void lista_asigmult_lanza_gestion_asignacion_multiple(Lista_t* lista)
{
    if (lista == nullptr)
        return;
    uint32_t fila = VK_NINGUNO, columna = VK_NINGUNO;
    lista_getSeleccion(lista, &fila, &columna);
    const std::vector<uint32_t> filas = filas_de(lista);
    // The value goes to the current cell's column, or the first editable one.
    if (columna == VK_NINGUNO || !lista->columna(columna)->editable)
        for (uint32_t c = 0;
             c < lista->columnas.size() && (columna == VK_NINGUNO || !lista->columna(columna)->editable); ++c)
            columna = lista->columna(c)->editable ? c : VK_NINGUNO;
    // This exit comes before valor is allocated, so there is nothing to release.
    if (filas.empty() || columna == VK_NINGUNO)
        return;
    // The dialog opens with the current row's text, or that of the first affected row if there is
    // no current one.
    WCHAR* valor = widestr_nousar_copia(
        lista->texto_celda(fila != VK_NINGUNO ? fila : filas.front(), columna).toStdU16String().c_str(), modulo,
        __LINE__);
    Panel_t* panel = panel_crea("asignacion_multiple");
    // The edit gets the address of valor, so the text is read back through that variable after the
    // dialog, and it must outlive the dialog.
    EditText_t* edit = nousar_edittext_creaConDato_u("valor", &valor, 20);
    panel_anade(panel, edittext_getComp(edit));
    const std::u16string titulo =
        vk_lista_texto(vk_texto_lista::valor_para).arg(lista->columna(columna)->titulo).toStdU16String();
    if (dlgokcan_lanza_u("asignacion_multiple", lista_getDialogo(lista), titulo.c_str(), panel, FALSO, 0) ==
        vk_respuesta_aceptar) {
        const QString texto = vk_qstring(valor);
        for (const uint32_t f : filas)
            if (lista->celda_editable(f, columna) && lista->escribe_celda(f, columna, texto, true))
                break;
        // The flag is raised only around the call that puts the selection back, and must be
        // lowered again straight after it.
        lista->desde_codigo = true;
        lista->selecciona_varias(filas, fila);
        lista->desde_codigo = false;
    }
    // Reached on both acceptance and cancellation, so the text is released either way.
    widestr_nousar_destruye(&valor, modulo, __LINE__);
}

Imagen_t* copypaste_icono_cut()
{
    QImage imagen = lienzo();
    QPainter p(&imagen);
    // Smoothing matters here because the blades are diagonal and the handles round; the other two
    // icons have only straight edges.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pluma());
    p.drawLine(QPointF(5, 1), QPointF(10.5, 10));
    p.drawLine(QPointF(11, 1), QPointF(5.5, 10));
    p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
    p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
    // Painting is ended before the image is passed on, as p would otherwise remain active on it
    // until the function returns.
    p.end();
    return vk_imagen_desde_qimage(imagen);
}

Imagen_t* copypaste_icono_copy()
{
    QImage imagen = lienzo();
    QPainter p(&imagen);
    p.setPen(pluma());
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 8, 10));
    // Drawn second, its white fill covers the overlapping corner of the first sheet and makes it
    // look behind.
    p.drawRect(QRectF(6.5, 4.5, 8, 10));
    p.end();
    return vk_imagen_desde_qimage(imagen);
}

Imagen_t* copypaste_icono_paste()
{
    QImage imagen = lienzo();
    QPainter p(&imagen);
    p.setPen(pluma());
    p.setBrush(QColor(0xD9, 0xB3, 0x7A));
    p.drawRect(QRectF(1.5, 2.5, 10, 12));
    p.setBrush(QColor(0x88, 0x99, 0xAA));
    p.drawRect(QRectF(4.5, 1.5, 4, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 6.5, 8, 8));
    p.end();
    return vk_imagen_desde_qimage(imagen);
}

namespace {

// The returned pointer refers to guardado's buffer, so it lasts only while that string lives and
// is not reassigned.
const WCHAR* texto_fijo(int cual, std::u16string& guardado)
{
    guardado = vk_lista_texto(cual).toStdU16String();
    return guardado.c_str();
}

} // namespace

const WCHAR* copypaste_texto_cut()
{
    // Being static, the string outlives the call. Each of the three functions has its own, so
    // their pointers can be held together, but calling the same function again rewrites its text
    // and may invalidate the earlier pointer.
    static std::u16string texto;
    return texto_fijo(vk_texto_lista::cortar, texto);
}

const WCHAR* copypaste_texto_copy()
{
    static std::u16string texto;
    return texto_fijo(vk_texto_lista::copiar, texto);
}

const WCHAR* copypaste_texto_paste()
{
    static std::u16string texto;
    return texto_fijo(vk_texto_lista::pegar, texto);
}
