// The storey window's heaviest building, for the walks over every window and the long
// session's memory: 35 storeys of 12345.67 t, so that the weight boxes, the total weight
// and the forces are as long as the window's numbers get.
#pragma once

#include <QString>
#include <QStringList>

namespace testing_cases {

// The storey window's boxes as "box=text" entries.
inline QStringList HeavyStoreys() {
    QStringList boxes{"Text3=0.1234", "Text4=2.5", "Text5=40", "Text13=98765.43"};
    for (int row = 0; row < 35; ++row) {
        boxes << QStringLiteral("Text1(%1)=12345.67").arg(row)
              << QStringLiteral("Text2(%1)=3.25").arg(row);
    }
    return boxes;
}

}  // namespace testing_cases
