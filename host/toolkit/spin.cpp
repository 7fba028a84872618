// Spin boxes: a pair of arrows stepping the number of the edit they serve.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/edit_qt.h"

#include "platform/qzudconf.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/spin.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Each arrow click runs pulsa_en, which checks that the spin is visible and active, lets the
// stored function step the edit, then announces the edit's change. The four creators differ in
// that function: whole numbers go through suma, doubles add the edit's own step and the ud2 edit
// is advanced by its helper. The edit is held and captured as a plain pointer, so it must outlive
// the spin's clicks.
class VkSpin : public Componente_t
{
public:
    VkSpin(const char* n, Componente_t* edit_, std::function<void(int)> paso_)
        : Componente_t(n, new QWidget), edit(edit_), paso(std::move(paso_))
    {
        QWidget* propio = vk_widget_si_tiene(this);
        auto* capa = new QVBoxLayout(propio);
        capa->setContentsMargins(0, 0, 0, 0);
        capa->setSpacing(0);
        for (const int sentido : {1, -1}) {
            auto* flecha = new QToolButton(propio);
            flecha->setObjectName(sentido > 0 ? QStringLiteral("mas") : QStringLiteral("menos"));
            flecha->setArrowType(sentido > 0 ? Qt::UpArrow : Qt::DownArrow);
            flecha->setAutoRepeat(true);
            flecha->setFixedSize(16, 11);
            QObject::connect(flecha, &QToolButton::clicked, propio, [this, sentido] { pulsa_en(sentido); });
            capa->addWidget(flecha);
        }
    }
    void pulsa_en(int sentido)
    {
        // pulsa comes this way too, so a press asked for from code does nothing while the spin is
        // hidden or inactive.
        if (!vk_visible_efectivo(this) || !activo_propio)
            return;
        VkDespacho despacho;
        paso(sentido);
        vk_notifica_cambio(edit);
    }
    void pulsa() override { pulsa_en(1); }

    Componente_t* edit;
    std::function<void(int)> paso;
};

// A number stepped within the limits of a 32-bit value.
uint32_t suma(uint32_t valor, int sentido, uint32_t maximo)
{
    // Tested before subtracting, since 0 - 1 in a uint32_t would wrap to 4294967295. Upwards,
    // 65535 with a maximum of 65535 stays 65535.
    if (sentido < 0)
        return valor > 0 ? valor - 1 : 0;
    return valor < maximo ? valor + 1 : maximo;
}

} // namespace

Componente_t* spin_crea_con_edit_ulong_asociado(const char* nombre, EditULong_t* edit)
{
    if (edit == nullptr)
        return nullptr;
    return new VkSpin(nombre, editulon_getComp(edit), [edit](int sentido) {
        editulon_setNumeroYAvisa(edit, suma(editulon_getNumero(edit), sentido, 0xFFFFFFFFu));
    });
}

Componente_t* spin_crea_con_edit_ushort_asociado(const char* nombre, EditUShort_t* edit)
{
    if (edit == nullptr)
        return nullptr;
    Componente_t* comp = editusho_getComp(edit);
    return new VkSpin(nombre, comp, [comp](int sentido) {
        // toUInt gives 0 for an empty or non-numeric text, so from there the up arrow writes 1 and
        // the down arrow 0.
        const uint32_t actual = comp->texto().trimmed().toUInt();
        comp->set_texto(QString::number(suma(actual, sentido, 0xFFFFu)));
        vk_lanza(comp, TipoReceptor::accion);
    });
}

Componente_t* spin_crea_con_edit_doble_asociado(const char* nombre, EditDouble_t* edit)
{
    if (edit == nullptr)
        return nullptr;
    return new VkSpin(nombre, editdoub_getComp(edit), [edit](int sentido) {
        // Read at each click, so a step changed later is followed. With a step of 0.25, the down
        // arrow hands 1.5 - 0.25 = 1.25 to the edit.
        const double paso = vk_edit::paso(edit);
        editdoub_setNumero(edit, editdoub_getNumeroActualEdicion(edit) + sentido * paso);
        vk_lanza(editdoub_getComp(edit), TipoReceptor::accion);
    });
}

Componente_t* spin_crea_con_editud2_asociado(const char* nombre, Editud2_t* edit)
{
    if (edit == nullptr)
        return nullptr;
    Componente_t* comp = editud2_getComp(edit);
    return new VkSpin(nombre, comp, [edit, comp](int sentido) {
        vk_editud2_avanza(edit, sentido);
        vk_lanza(comp, TipoReceptor::accion);
    });
}
