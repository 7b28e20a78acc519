#include "tools/reminders/phrases/reminder_lexicon_tables.h"

namespace korvane::reminder_words {

using Unit = ReminderFacts::Unit;
using Part = ReminderDaypart;

const std::vector<WordList<double>>& numberWords() {
    static const std::vector<WordList<double>> lists = {
        {{u"a", 1}, {u"an", 1}, {u"one", 1}, {u"two", 2}, {u"three", 3}, {u"four", 4},
         {u"five", 5}, {u"six", 6}, {u"seven", 7}, {u"eight", 8}, {u"nine", 9}, {u"ten", 10},
         {u"eleven", 11}, {u"twelve", 12}, {u"fifteen", 15}, {u"twenty", 20},
         {u"twenty-five", 25}, {u"twenty five", 25}, {u"thirty", 30}, {u"forty", 40},
         {u"forty-five", 45}, {u"forty five", 45}, {u"fifty", 50}, {u"sixty", 60},
         {u"ninety", 90}, {u"a couple of", 2}, {u"couple of", 2}},
        {{u"ein", 1}, {u"eine", 1}, {u"einer", 1}, {u"einem", 1}, {u"einen", 1}, {u"zwei", 2},
         {u"drei", 3}, {u"vier", 4}, {u"fünf", 5}, {u"sechs", 6}, {u"sieben", 7}, {u"acht", 8},
         {u"neun", 9}, {u"zehn", 10}, {u"elf", 11}, {u"zwölf", 12}, {u"fünfzehn", 15},
         {u"zwanzig", 20}, {u"fünfundzwanzig", 25}, {u"dreißig", 30}, {u"dreissig", 30},
         {u"vierzig", 40}, {u"fünfundvierzig", 45}, {u"fünfzig", 50}, {u"sechzig", 60},
         {u"neunzig", 90}},
        {{u"un", 1}, {u"uno", 1}, {u"una", 1}, {u"dos", 2}, {u"tres", 3}, {u"cuatro", 4},
         {u"cinco", 5}, {u"seis", 6}, {u"siete", 7}, {u"ocho", 8}, {u"nueve", 9}, {u"diez", 10},
         {u"once", 11}, {u"doce", 12}, {u"quince", 15}, {u"veinte", 20}, {u"veinticinco", 25},
         {u"treinta", 30}, {u"cuarenta", 40}, {u"cuarenta y cinco", 45}, {u"cincuenta", 50},
         {u"sesenta", 60}, {u"noventa", 90}},
        {{u"une", 1}, {u"deux", 2}, {u"trois", 3}, {u"quatre", 4}, {u"cinq", 5}, {u"sept", 7},
         {u"huit", 8}, {u"neuf", 9}, {u"dix", 10}, {u"onze", 11}, {u"douze", 12}, {u"vingt", 20},
         {u"vingt-cinq", 25}, {u"trente", 30}, {u"quarante", 40}, {u"quarante-cinq", 45},
         {u"cinquante", 50}, {u"soixante", 60}, {u"quatre-vingt-dix", 90}},
        {{u"un'", 1}, {u"due", 2}, {u"tre", 3}, {u"quattro", 4}, {u"cinque", 5}, {u"sei", 6},
         {u"sette", 7}, {u"otto", 8}, {u"nove", 9}, {u"dieci", 10}, {u"undici", 11},
         {u"dodici", 12}, {u"quindici", 15}, {u"venti", 20}, {u"venticinque", 25},
         {u"trenta", 30}, {u"quaranta", 40}, {u"quarantacinque", 45}, {u"cinquanta", 50},
         {u"sessanta", 60}, {u"novanta", 90}},
        {{u"um", 1}, {u"uma", 1}, {u"dois", 2}, {u"duas", 2}, {u"três", 3}, {u"sete", 7},
         {u"oito", 8}, {u"dez", 10}, {u"vinte", 20}, {u"vinte e cinco", 25}, {u"trinta", 30},
         {u"quarenta", 40}, {u"quarenta e cinco", 45}, {u"cinquenta", 50}, {u"sessenta", 60},
         {u"noventa", 90}},
        {{u"jedną", 1}, {u"jedna", 1}, {u"jeden", 1}, {u"dwie", 2}, {u"dwa", 2}, {u"trzy", 3},
         {u"cztery", 4}, {u"pięć", 5}, {u"sześć", 6}, {u"siedem", 7}, {u"osiem", 8},
         {u"dziewięć", 9}, {u"dziesięć", 10}, {u"jedenaście", 11}, {u"dwanaście", 12},
         {u"piętnaście", 15}, {u"dwadzieścia", 20}, {u"dwadzieścia pięć", 25},
         {u"trzydzieści", 30}, {u"czterdzieści", 40}, {u"czterdzieści pięć", 45},
         {u"pięćdziesiąt", 50}, {u"sześćdziesiąt", 60}, {u"dziewięćdziesiąt", 90}},
        {{u"одну", 1}, {u"одна", 1}, {u"один", 1}, {u"дві", 2}, {u"два", 2}, {u"три", 3},
         {u"чотири", 4}, {u"п'ять", 5}, {u"шість", 6}, {u"сім", 7}, {u"вісім", 8},
         {u"дев'ять", 9}, {u"десять", 10}, {u"одинадцять", 11}, {u"дванадцять", 12},
         {u"п'ятнадцять", 15}, {u"двадцять", 20}, {u"двадцять п'ять", 25}, {u"тридцять", 30},
         {u"сорок", 40}, {u"сорок п'ять", 45}, {u"п'ятдесят", 50}, {u"шістдесят", 60},
         {u"дев'яносто", 90}},
    };
    return lists;
}

const WordList<double>& koreanNumberWords() {
    static const WordList<double> list = {
        {u"일", 1},  {u"이", 2},   {u"삼", 3},   {u"사", 4},   {u"오", 5},     {u"육", 6},
        {u"칠", 7},  {u"팔", 8},   {u"구", 9},   {u"십", 10},  {u"십오", 15},  {u"이십", 20},
        {u"이십오", 25}, {u"삼십", 30}, {u"사십", 40}, {u"사십오", 45}, {u"오십", 50},
        {u"육십", 60}, {u"한", 1},  {u"두", 2},   {u"세", 3},   {u"네", 4},     {u"다섯", 5},
        {u"여섯", 6}, {u"일곱", 7}, {u"여덟", 8}, {u"아홉", 9}, {u"열", 10}};
    return list;
}

const WordList<int>& koreanHourWords() {
    static const WordList<int> list = {
        {u"한", 1},   {u"두", 2},   {u"세", 3},   {u"네", 4},  {u"다섯", 5},  {u"여섯", 6},
        {u"일곱", 7}, {u"여덟", 8}, {u"아홉", 9}, {u"열", 10}, {u"열한", 11}, {u"열두", 12}};
    return list;
}

const std::vector<WordList<int>>& hourWords() {
    static const std::vector<WordList<int>> lists = {
        {{u"one", 1}, {u"two", 2}, {u"three", 3}, {u"four", 4}, {u"five", 5}, {u"six", 6},
         {u"seven", 7}, {u"eight", 8}, {u"nine", 9}, {u"ten", 10}, {u"eleven", 11},
         {u"twelve", 12}},
        {{u"eins", 1}, {u"ein", 1}, {u"zwei", 2}, {u"drei", 3}, {u"vier", 4}, {u"fünf", 5},
         {u"sechs", 6}, {u"sieben", 7}, {u"acht", 8}, {u"neun", 9}, {u"zehn", 10}, {u"elf", 11},
         {u"zwölf", 12}, {u"dreizehn", 13}, {u"vierzehn", 14}, {u"fünfzehn", 15},
         {u"sechzehn", 16}, {u"siebzehn", 17}, {u"achtzehn", 18}, {u"neunzehn", 19},
         {u"zwanzig", 20}, {u"einundzwanzig", 21}, {u"zweiundzwanzig", 22},
         {u"dreiundzwanzig", 23}},
        {{u"una", 1}, {u"dos", 2}, {u"tres", 3}, {u"cuatro", 4}, {u"cinco", 5}, {u"seis", 6},
         {u"siete", 7}, {u"ocho", 8}, {u"nueve", 9}, {u"diez", 10}, {u"once", 11},
         {u"doce", 12}, {u"trece", 13}, {u"catorce", 14}, {u"quince", 15}, {u"dieciséis", 16},
         {u"diecisiete", 17}, {u"dieciocho", 18}, {u"diecinueve", 19}, {u"veinte", 20},
         {u"veintiuna", 21}, {u"veintiuno", 21}, {u"veintidós", 22}, {u"veintitrés", 23}},
        {{u"une", 1}, {u"deux", 2}, {u"trois", 3}, {u"quatre", 4}, {u"cinq", 5}, {u"six", 6},
         {u"sept", 7}, {u"huit", 8}, {u"neuf", 9}, {u"dix", 10}, {u"onze", 11}, {u"douze", 12},
         {u"treize", 13}, {u"quatorze", 14}, {u"quinze", 15}, {u"seize", 16},
         {u"dix-sept", 17}, {u"dix-huit", 18}, {u"dix-neuf", 19}, {u"vingt", 20},
         {u"vingt et une", 21}, {u"vingt-deux", 22}, {u"vingt-trois", 23}},
        {{u"uno", 1}, {u"due", 2}, {u"tre", 3}, {u"quattro", 4}, {u"cinque", 5}, {u"sei", 6},
         {u"sette", 7}, {u"otto", 8}, {u"nove", 9}, {u"dieci", 10}, {u"undici", 11},
         {u"dodici", 12}, {u"tredici", 13}, {u"quattordici", 14}, {u"quindici", 15},
         {u"sedici", 16}, {u"diciassette", 17}, {u"diciotto", 18}, {u"diciannove", 19},
         {u"venti", 20}, {u"ventuno", 21}, {u"ventidue", 22}, {u"ventitré", 23}},
        {{u"uma", 1}, {u"duas", 2}, {u"três", 3}, {u"quatro", 4}, {u"cinco", 5}, {u"seis", 6},
         {u"sete", 7}, {u"oito", 8}, {u"nove", 9}, {u"dez", 10}, {u"onze", 11}, {u"doze", 12},
         {u"treze", 13}, {u"catorze", 14}, {u"quatorze", 14}, {u"quinze", 15},
         {u"dezesseis", 16}, {u"dezessete", 17}, {u"dezoito", 18}, {u"dezenove", 19},
         {u"vinte", 20}, {u"vinte e uma", 21}, {u"vinte e duas", 22}, {u"vinte e três", 23}},
        {{u"pierwszej", 1}, {u"drugiej", 2}, {u"trzeciej", 3}, {u"czwartej", 4},
         {u"piątej", 5}, {u"szóstej", 6}, {u"siódmej", 7}, {u"ósmej", 8}, {u"dziewiątej", 9},
         {u"dziesiątej", 10}, {u"jedenastej", 11}, {u"dwunastej", 12}, {u"trzynastej", 13},
         {u"czternastej", 14}, {u"piętnastej", 15}, {u"szesnastej", 16},
         {u"siedemnastej", 17}, {u"osiemnastej", 18}, {u"dziewiętnastej", 19},
         {u"dwudziestej", 20}, {u"dwudziestej pierwszej", 21}, {u"dwudziestej drugiej", 22},
         {u"dwudziestej trzeciej", 23}},
        {{u"першій", 1}, {u"другій", 2}, {u"третій", 3}, {u"четвертій", 4}, {u"п'ятій", 5},
         {u"шостій", 6}, {u"сьомій", 7}, {u"восьмій", 8}, {u"дев'ятій", 9}, {u"десятій", 10},
         {u"одинадцятій", 11}, {u"дванадцятій", 12}, {u"тринадцятій", 13},
         {u"чотирнадцятій", 14}, {u"п'ятнадцятій", 15}, {u"шістнадцятій", 16},
         {u"сімнадцятій", 17}, {u"вісімнадцятій", 18}, {u"дев'ятнадцятій", 19},
         {u"двадцятій", 20}, {u"двадцять першій", 21}, {u"двадцять другій", 22},
         {u"двадцять третій", 23}},
    };
    return lists;
}

const WordList<int>& ukrainianAccusativeHourWords() {
    static const WordList<int> list = {
        {u"першу", 1},   {u"другу", 2},   {u"третю", 3},    {u"четверту", 4},
        {u"п'яту", 5},   {u"шосту", 6},   {u"сьому", 7},    {u"восьму", 8},
        {u"дев'яту", 9}, {u"десяту", 10}, {u"одинадцяту", 11}, {u"дванадцяту", 12}};
    return list;
}

const WordList<int>& minuteWords() {
    static const WordList<int> list = {
        {u"fifteen", 15},          {u"thirty", 30},         {u"forty-five", 45},
        {u"forty five", 45},       {u"dreißig", 30},        {u"dreissig", 30},
        {u"fünfundvierzig", 45},   {u"treinta", 30},        {u"cuarenta y cinco", 45},
        {u"trente", 30},           {u"quarante-cinq", 45},  {u"trenta", 30},
        {u"quarantacinque", 45},   {u"trinta", 30},         {u"quarenta e cinco", 45},
        {u"piętnaście", 15},       {u"trzydzieści", 30},    {u"czterdzieści pięć", 45},
        {u"п'ятнадцять", 15},      {u"тридцять", 30},       {u"сорок п'ять", 45}};
    return list;
}

const WordList<Unit>& unitWords() {
    static const WordList<Unit> list = {
        {u"minutes", Unit::minute},   {u"minute", Unit::minute},    {u"mins", Unit::minute},
        {u"min", Unit::minute},       {u"hours", Unit::hour},       {u"hour", Unit::hour},
        {u"hrs", Unit::hour},         {u"hr", Unit::hour},          {u"h", Unit::hour},
        {u"days", Unit::day},         {u"day", Unit::day},          {u"weeks", Unit::week},
        {u"week", Unit::week},        {u"months", Unit::month},     {u"month", Unit::month},
        {u"minuten", Unit::minute},   {u"stunden", Unit::hour},     {u"stunde", Unit::hour},
        {u"std", Unit::hour},         {u"tagen", Unit::day},        {u"tag", Unit::day},
        {u"tage", Unit::day},         {u"wochen", Unit::week},      {u"woche", Unit::week},
        {u"monaten", Unit::month},    {u"monat", Unit::month},      {u"minutos", Unit::minute},
        {u"minuto", Unit::minute},    {u"horas", Unit::hour},       {u"hora", Unit::hour},
        {u"días", Unit::day},         {u"dias", Unit::day},         {u"día", Unit::day},
        {u"dia", Unit::day},          {u"semanas", Unit::week},     {u"semana", Unit::week},
        {u"meses", Unit::month},      {u"mes", Unit::month},        {u"mês", Unit::month},
        {u"heures", Unit::hour},      {u"heure", Unit::hour},       {u"jours", Unit::day},
        {u"jour", Unit::day},         {u"semaines", Unit::week},    {u"semaine", Unit::week},
        {u"mois", Unit::month},       {u"minuti", Unit::minute},    {u"ore", Unit::hour},
        {u"ora", Unit::hour},         {u"giorni", Unit::day},       {u"giorno", Unit::day},
        {u"settimane", Unit::week},   {u"settimana", Unit::week},   {u"mesi", Unit::month},
        {u"mese", Unit::month},       {u"minut", Unit::minute},     {u"minuty", Unit::minute},
        {u"minutę", Unit::minute},    {u"godzin", Unit::hour},      {u"godziny", Unit::hour},
        {u"godzinę", Unit::hour},     {u"godz", Unit::hour},        {u"dni", Unit::day},
        {u"dzień", Unit::day},        {u"tygodnie", Unit::week},    {u"tygodni", Unit::week},
        {u"tydzień", Unit::week},     {u"miesiące", Unit::month},   {u"miesięcy", Unit::month},
        {u"miesiąc", Unit::month},    {u"хвилин", Unit::minute},    {u"хвилини", Unit::minute},
        {u"хвилину", Unit::minute},   {u"хв", Unit::minute},        {u"годин", Unit::hour},
        {u"години", Unit::hour},      {u"годину", Unit::hour},      {u"год", Unit::hour},
        {u"днів", Unit::day},         {u"дні", Unit::day},          {u"день", Unit::day},
        {u"тижнів", Unit::week},      {u"тижні", Unit::week},       {u"тиждень", Unit::week},
        {u"місяців", Unit::month},    {u"місяці", Unit::month},     {u"місяць", Unit::month}};
    return list;
}

const std::vector<std::u16string>& bareHourUnitWords() {
    static const std::vector<std::u16string> list = {u"h", u"heure", u"heures", u"hora",
                                                     u"horas"};
    return list;
}

const WordList<Unit>& eastAsianUnitWords() {
    static const WordList<Unit> list = {
        {u"分钟", Unit::minute}, {u"分鐘", Unit::minute}, {u"分間", Unit::minute},
        {u"分", Unit::minute},   {u"분", Unit::minute},   {u"小时", Unit::hour},
        {u"小時", Unit::hour},   {u"钟头", Unit::hour},   {u"時間", Unit::hour},
        {u"시간", Unit::hour},   {u"天", Unit::day},      {u"日", Unit::day},
        {u"일", Unit::day},      {u"周", Unit::week},     {u"週間", Unit::week},
        {u"星期", Unit::week},   {u"주일", Unit::week},   {u"주", Unit::week},
        {u"个月", Unit::month},  {u"か月", Unit::month},  {u"ヶ月", Unit::month},
        {u"ヵ月", Unit::month},  {u"개월", Unit::month},  {u"달", Unit::month}};
    return list;
}

const std::vector<WordList<int>>& weekdayWords() {
    static const std::vector<WordList<int>> lists = {
        {{u"sunday", 1}, {u"monday", 2}, {u"tuesday", 3}, {u"wednesday", 4}, {u"thursday", 5},
         {u"friday", 6}, {u"saturday", 7}},
        {{u"sonntag", 1}, {u"montag", 2}, {u"dienstag", 3}, {u"mittwoch", 4},
         {u"donnerstag", 5}, {u"freitag", 6}, {u"samstag", 7}, {u"sonnabend", 7}},
        {{u"domingo", 1}, {u"lunes", 2}, {u"martes", 3}, {u"miércoles", 4}, {u"miercoles", 4},
         {u"jueves", 5}, {u"viernes", 6}, {u"sábado", 7}, {u"sabado", 7}, {u"domingos", 1},
         {u"sábados", 7}, {u"sabados", 7}},
        {{u"dimanche", 1}, {u"lundi", 2}, {u"mardi", 3}, {u"mercredi", 4}, {u"jeudi", 5},
         {u"vendredi", 6}, {u"samedi", 7}, {u"dimanches", 1}, {u"lundis", 2}, {u"mardis", 3},
         {u"mercredis", 4}, {u"jeudis", 5}, {u"vendredis", 6}, {u"samedis", 7}},
        {{u"domenica", 1}, {u"lunedì", 2}, {u"lunedi", 2}, {u"martedì", 3}, {u"martedi", 3},
         {u"mercoledì", 4}, {u"mercoledi", 4}, {u"giovedì", 5}, {u"giovedi", 5},
         {u"venerdì", 6}, {u"venerdi", 6}, {u"sabato", 7}, {u"domeniche", 1}, {u"sabati", 7}},
        {{u"domingo", 1}, {u"segunda", 2}, {u"terça", 3}, {u"terca", 3}, {u"quarta", 4},
         {u"quinta", 5}, {u"sexta", 6}, {u"sábado", 7}, {u"sabado", 7}, {u"segundas", 2},
         {u"terças", 3}, {u"quartas", 4}, {u"quintas", 5}, {u"sextas", 6}, {u"domingos", 1},
         {u"sábados", 7}},
        {{u"niedziela", 1}, {u"niedzielę", 1}, {u"niedzieli", 1}, {u"poniedziałek", 2},
         {u"poniedziałku", 2}, {u"wtorek", 3}, {u"wtorku", 3}, {u"środa", 4}, {u"środę", 4},
         {u"środy", 4}, {u"czwartek", 5}, {u"czwartku", 5}, {u"piątek", 6}, {u"piątku", 6},
         {u"sobota", 7}, {u"sobotę", 7}, {u"soboty", 7}},
        {{u"неділя", 1}, {u"неділю", 1}, {u"неділі", 1}, {u"понеділок", 2}, {u"понеділка", 2},
         {u"вівторок", 3}, {u"вівторка", 3}, {u"середа", 4}, {u"середу", 4}, {u"середи", 4},
         {u"четвер", 5}, {u"четверга", 5}, {u"п'ятниця", 6}, {u"п'ятницю", 6},
         {u"п'ятниці", 6}, {u"субота", 7}, {u"суботу", 7}, {u"суботи", 7}},
    };
    return lists;
}

const WordList<int>& pluralWeekdayWords() {
    static const WordList<int> list = {
        {u"sundays", 1},    {u"mondays", 2},     {u"tuesdays", 3},    {u"wednesdays", 4},
        {u"thursdays", 5},  {u"fridays", 6},     {u"saturdays", 7},   {u"sonntags", 1},
        {u"montags", 2},    {u"dienstags", 3},   {u"mittwochs", 4},   {u"donnerstags", 5},
        {u"freitags", 6},   {u"samstags", 7},    {u"щонеділі", 1},    {u"щопонеділка", 2},
        {u"щовівторка", 3}, {u"щосереди", 4},    {u"щочетверга", 5},  {u"щоп'ятниці", 6},
        {u"щосуботи", 7}};
    return list;
}

const WordList<int>& monthWords() {
    static const WordList<int> list = {
        {u"january", 1},    {u"february", 2},   {u"march", 3},      {u"april", 4},
        {u"may", 5},        {u"june", 6},       {u"july", 7},       {u"august", 8},
        {u"september", 9},  {u"october", 10},   {u"november", 11},  {u"december", 12},
        {u"jan", 1},        {u"feb", 2},        {u"mar", 3},        {u"apr", 4},
        {u"jun", 6},        {u"jul", 7},        {u"aug", 8},        {u"sep", 9},
        {u"sept", 9},       {u"oct", 10},       {u"nov", 11},       {u"dec", 12},
        {u"januar", 1},     {u"jänner", 1},     {u"februar", 2},    {u"märz", 3},
        {u"juni", 6},       {u"juli", 7},       {u"oktober", 10},   {u"dezember", 12},
        {u"enero", 1},      {u"febrero", 2},    {u"marzo", 3},      {u"abril", 4},
        {u"mayo", 5},       {u"junio", 6},      {u"julio", 7},      {u"agosto", 8},
        {u"septiembre", 9}, {u"setiembre", 9},  {u"octubre", 10},   {u"noviembre", 11},
        {u"diciembre", 12}, {u"janvier", 1},    {u"février", 2},    {u"fevrier", 2},
        {u"mars", 3},       {u"avril", 4},      {u"mai", 5},        {u"juin", 6},
        {u"juillet", 7},    {u"août", 8},       {u"aout", 8},       {u"septembre", 9},
        {u"octobre", 10},   {u"novembre", 11},  {u"décembre", 12},  {u"decembre", 12},
        {u"gennaio", 1},    {u"febbraio", 2},   {u"aprile", 4},     {u"maggio", 5},
        {u"giugno", 6},     {u"luglio", 7},     {u"settembre", 9},  {u"ottobre", 10},
        {u"dicembre", 12},  {u"janeiro", 1},    {u"fevereiro", 2},  {u"março", 3},
        {u"marco", 3},      {u"maio", 5},       {u"junho", 6},      {u"julho", 7},
        {u"setembro", 9},   {u"outubro", 10},   {u"novembro", 11},  {u"dezembro", 12},
        {u"stycznia", 1},   {u"lutego", 2},     {u"marca", 3},      {u"kwietnia", 4},
        {u"maja", 5},       {u"czerwca", 6},    {u"lipca", 7},      {u"sierpnia", 8},
        {u"września", 9},   {u"października", 10}, {u"listopada", 11}, {u"grudnia", 12},
        {u"січня", 1},      {u"лютого", 2},     {u"березня", 3},    {u"квітня", 4},
        {u"травня", 5},     {u"червня", 6},     {u"липня", 7},      {u"серпня", 8},
        {u"вересня", 9},    {u"жовтня", 10},    {u"листопада", 11}, {u"грудня", 12}};
    return list;
}

const WordList<MeridiemEntry>& meridiemWords() {
    using K = MeridiemEntry::Kind;
    const auto am = MeridiemEntry{K::am, Part::morning};
    const auto pm = MeridiemEntry{K::pm, Part::morning};
    const auto part = [](Part p) { return MeridiemEntry{K::daypart, p}; };
    static const WordList<MeridiemEntry> list = {
        {u"am", am},
        {u"a.m.", am},
        {u"a.m", am},
        {u"pm", pm},
        {u"p.m.", pm},
        {u"p.m", pm},
        {u"morning", part(Part::morning)},
        {u"afternoon", part(Part::afternoon)},
        {u"evening", part(Part::evening)},
        {u"night", part(Part::night)},
        {u"tonight", part(Part::tonight)},
        {u"morgens", part(Part::morning)},
        {u"vormittags", part(Part::morning)},
        {u"nachmittags", part(Part::afternoon)},
        {u"abends", part(Part::evening)},
        {u"nachts", part(Part::night)},
        {u"mañana", part(Part::morning)},
        {u"tarde", part(Part::afternoon)},
        {u"noche", part(Part::evening)},
        {u"madrugada", am},
        {u"matin", part(Part::morning)},
        {u"après-midi", part(Part::afternoon)},
        {u"apres-midi", part(Part::afternoon)},
        {u"soir", part(Part::evening)},
        {u"nuit", part(Part::night)},
        {u"mattina", part(Part::morning)},
        {u"mattino", part(Part::morning)},
        {u"pomeriggio", part(Part::afternoon)},
        {u"sera", part(Part::evening)},
        {u"notte", part(Part::night)},
        {u"manhã", part(Part::morning)},
        {u"manha", part(Part::morning)},
        {u"noite", part(Part::evening)},
        {u"rano", part(Part::morning)},
        {u"po południu", part(Part::afternoon)},
        {u"wieczorem", part(Part::evening)},
        {u"w nocy", part(Part::night)},
        {u"ранку", part(Part::morning)},
        {u"вранці", part(Part::morning)},
        {u"дня", part(Part::afternoon)},
        {u"вечора", part(Part::evening)},
        {u"ввечері", part(Part::evening)},
        {u"ночі", part(Part::night)},
    };
    return list;
}

const WordList<Part>& daypartWords() {
    static const WordList<Part> list = {
        {u"morning", Part::morning},       {u"afternoon", Part::afternoon},
        {u"evening", Part::evening},       {u"night", Part::night},
        {u"morgens", Part::morning},       {u"vormittag", Part::morning},
        {u"vormittags", Part::morning},    {u"nachmittag", Part::afternoon},
        {u"nachmittags", Part::afternoon}, {u"abend", Part::evening},
        {u"abends", Part::evening},        {u"nacht", Part::night},
        {u"nachts", Part::night},          {u"matin", Part::morning},
        {u"après-midi", Part::afternoon},  {u"apres-midi", Part::afternoon},
        {u"soir", Part::evening},          {u"nuit", Part::night},
        {u"mattina", Part::morning},       {u"mattino", Part::morning},
        {u"pomeriggio", Part::afternoon},  {u"sera", Part::evening},
        {u"notte", Part::night},           {u"manhã", Part::morning},
        {u"noite", Part::evening},         {u"rano", Part::morning},
        {u"po południu", Part::afternoon}, {u"wieczorem", Part::evening},
        {u"w nocy", Part::night},          {u"вранці", Part::morning},
        {u"зранку", Part::morning},        {u"уранці", Part::morning},
        {u"вдень", Part::afternoon},       {u"по обіді", Part::afternoon},
        {u"ввечері", Part::evening},       {u"увечері", Part::evening},
        {u"вночі", Part::night},           {u"уночі", Part::night}};
    return list;
}

const WordList<Part>& eastAsianDaypartWords() {
    static const WordList<Part> list = {
        {u"早上", Part::morning},   {u"上午", Part::morning}, {u"早晨", Part::morning},
        {u"中午", Part::noon},      {u"下午", Part::afternoon}, {u"晚上", Part::evening},
        {u"傍晚", Part::evening},   {u"夜里", Part::night},   {u"朝", Part::morning},
        {u"午前", Part::morning},   {u"昼", Part::noon},      {u"午後", Part::afternoon},
        {u"夕方", Part::evening},   {u"夜", Part::night},     {u"아침", Part::morning},
        {u"오전", Part::morning},   {u"점심", Part::noon},    {u"오후", Part::afternoon},
        {u"저녁", Part::evening},   {u"밤", Part::night}};
    return list;
}

const std::vector<WordList<int>>& eastAsianWeekdays() {
    static const std::vector<WordList<int>> lists = {
        {{u"日", 1}, {u"天", 1}, {u"一", 2}, {u"二", 3}, {u"三", 4}, {u"四", 5}, {u"五", 6},
         {u"六", 7}},
        {{u"日", 1}, {u"月", 2}, {u"火", 3}, {u"水", 4}, {u"木", 5}, {u"金", 6}, {u"土", 7}},
        {{u"일", 1}, {u"월", 2}, {u"화", 3}, {u"수", 4}, {u"목", 5}, {u"금", 6}, {u"토", 7}},
    };
    return lists;
}

const WordList<int>& chineseDigits() {
    static const WordList<int> list = {{u"〇", 0}, {u"零", 0}, {u"一", 1}, {u"二", 2},
                                       {u"两", 2}, {u"三", 3}, {u"四", 4}, {u"五", 5},
                                       {u"六", 6}, {u"七", 7}, {u"八", 8}, {u"九", 9}};
    return list;
}

const std::vector<std::u16string>& eastAsianMorningWords() {
    static const std::vector<std::u16string> list = {u"午前", u"上午", u"早上", u"早晨", u"凌晨",
                                                     u"朝",   u"오전", u"아침", u"새벽"};
    return list;
}

}  // namespace korvane::reminder_words
