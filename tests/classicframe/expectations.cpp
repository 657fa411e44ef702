#include "shell_fixture.h"

// What differs between the programs; PROGRAM_NAME, the program the test binary
// links, picks its row.
const ProgramExpectations& Expected()
{
    static const std::vector<ProgramExpectations> table = {
        {"pendrel", "Pendre1", 354, 15, 11, 32777, 32778,
         {"設計(&D)", "入出力信号波形/周波数特性(&S)", "拡大/縮小(&Z)"}},
        {"zorbel", "Dusmel1", 354, 18, 14, 32776, 32777,
         {"窓関数(&F)", "設定(&S)", "離散時間信号/振幅ｽﾍﾟｸﾄﾙ(&D)", "拡大/縮小(&Z)"}},
        {"yaltic", "Yaltic1", 349, 15, 11, 32776, 32777,
         {"設計(&D)", "入出力信号波形/周波数特性(&S)", "拡大/縮小(&Z)"}},
    };
    for (const ProgramExpectations& row : table) {
        if (row.name == PROGRAM_NAME) return row;
    }
    return table.front();
}
