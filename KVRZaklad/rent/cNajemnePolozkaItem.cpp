#include "KVRZaklad/rent/cNajemnePolozkaItem.h"

#include "platform/core/currency/Currency.h"
#include "KVRZaklad/core/modMain.h"

const EntityShape& cNajemnePolozkaItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cNajemnePolozkaItem"),
        .CollectionClass = QStringLiteral("cNajemneSlozky"),
        .Table = QStringLiteral("NajemneSlozky"),
        .ParentColumn = QStringLiteral("Najemne"),
        .Columns = QList<EntityColumn>{
            {Col::Nazev, EntityType::TextNull},
            {Col::Mena, EntityType::TextNull},
            {Col::VybaveniBytu, EntityType::Boolean, false},
        } + PaymentLineItem::Columns(),
        .Order = EntityOrder::Number,
        .OrderColumn = Col::Poradi,
        .LoadSQL = [](int najemne) {
            return QStringLiteral("SELECT NajemneSlozky.* FROM NajemneSlozky Where (((NajemneSlozky.Najemne) = %1)) "
                                  "ORDER BY NajemneSlozky.Poradi;")
                .arg(najemne);
        },
    };
    return shape;
}

std::shared_ptr<cPredpisyPolozkyItem> cNajemnePolozkaItem::VytvorPredpis(double Osoby) const
{
    return modMain::Trap(QStringLiteral("cNajemnePolozkaItem.VytvorPredpis"), std::shared_ptr<cPredpisyPolozkyItem>(),
                         [&] {
                             auto line = std::make_shared<cPredpisyPolozkyItem>();
                             line->setPopis(Nazev());
                             line->setPoradi(Poradi());
                             if (VybaveniBytu()) {
                                 // The builder puts the flat's equipment rent of the period here.
                                 line->setCastka(vb::Currency());
                                 line->setJednotkove(false);
                             } else if (Jednotkove()) {
                                 line->setJednotkove(true);
                                 line->setCastka((Castka() * Osoby).roundHalfEven(1));
                                 line->setCastkaJednotka(Castka());
                             } else {
                                 line->setJednotkove(false);
                                 line->setCastka(Castka());
                             }
                             line->setKodSIPO(KodSIPO());
                             line->setUcetZelor(UcetZelor());
                             line->setOsvobozeni(Osvobozeni());
                             line->setDruhSluzby(DruhSluzby());
                             line->setPouziti(Pouziti());
                             return line;
                         });
}
