#pragma once

// Thrown by CDataExchange::Fail and caught by CDialog::UpdateData: the
// exchange stops at the refused control (class library only).
struct DataExchangeFailure {};
