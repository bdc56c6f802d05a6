#pragma once

// The two stored player attributes; the record keeps a level for each.
enum class CoinDailyAttribute { AttributeCoinValues = 0, AttributeDailyIncome = 1 };
