"""The sample dictionary: one line per meaning, with its words in English, Dutch and Russian.

A line reads

    id  type  categories  level | english | dutch | russian [| antonym id]

- type: n noun, v verb, a adjective, adv adverb, pron pronoun, prep preposition,
  conj conjunction, num numeral, expr expression (rows of the "WT" lines);
- categories: category keys of ui_texts.CATEGORIES, comma-separated, in entry order;
- level: row of the "TL" lines (1 = A1 ...);
- each language lists its words separated by ";": the first is the main word, the others
  are its synonyms. A word may carry tags in braces that add note categories
  ({irr} irregular, {inf} informal, {fml} formal, {pl} plural only) and a variant form in
  square brackets (English irregular verbs: past tense and participle);
- English verbs are written without "(to) ", which the generator puts in front;
- the antonym id names the meaning whose words are the antonyms (the link works both ways;
  both meanings must have the same type and categories).

Every word becomes one dictionary entry whose translations are the words of the same
meaning in the other two languages. A word that stands in several meanings with the same
type and categories becomes one entry that unites them (Dutch "man" is both "man" and
"husband").
"""

MEANINGS = r"""
# --- food and drink
bread      n  core,food    1 | bread | brood | хлеб
water      n  core,food    1 | water | water | вода
milk       n  food         1 | milk | melk | молоко
coffee     n  food         1 | coffee | koffie | кофе
tea        n  food         1 | tea | thee | чай
apple      n  food         1 | apple | appel | яблоко
cheese     n  food         1 | cheese | kaas | сыр
meat       n  food         1 | meat | vlees | мясо
fishfood   n  food         1 | fish | vis | рыба
egg        n  food         1 | egg | ei | яйцо
butter     n  food         2 | butter | boter | масло
sugar      n  food         2 | sugar | suiker | сахар
salt       n  food         2 | salt | zout | соль
soup       n  food         1 | soup | soep | суп
rice       n  food         2 | rice | rijst | рис
potato     n  food         2 | potato | aardappel | картофель; картошка{inf}
vegetable  n  food         2 | vegetable | groente | овощ
fruit      n  food         2 | fruit | fruit | фрукт
cake       n  food         2 | cake | taart | торт
wine       n  food         2 | wine | wijn | вино
beer       n  food         2 | beer | bier | пиво
juice      n  food         2 | juice | sap | сок
onion      n  food         3 | onion | ui | лук
icecream   n  food         2 | ice cream | ijs | мороженое
chocolate  n  food         2 | chocolate | chocolade | шоколад
breakfast  n  food,time    1 | breakfast | ontbijt | завтрак
lunch      n  food,time    2 | lunch | lunch; middageten | обед
dinner     n  food,time    2 | dinner; supper | avondeten | ужин
food       n  food         1 | food | eten | еда
drinkn     n  food         2 | drink | drankje | напиток
hungry     a  food         2 | hungry | hongerig | голодный
# --- animals
dog        n  core,animals 1 | dog | hond | собака
cat        n  animals      1 | cat | kat | кошка
horse      n  animals      1 | horse | paard | лошадь
cow        n  animals      2 | cow | koe | корова
bird       n  animals      1 | bird | vogel | птица
fishanimal n  animals      1 | fish | vis | рыба
mouse      n  animals      2 | mouse | muis | мышь
pig        n  animals      2 | pig | varken | свинья
sheep      n  animals      2 | sheep | schaap | овца
fly        n  animals      3 | fly | vlieg | муха
bear       n  animals      2 | bear | beer | медведь
wolf       n  animals      3 | wolf | wolf | волк
rabbit     n  animals      2 | rabbit | konijn | кролик
duck       n  animals      3 | duck | eend | утка
elephant   n  animals      2 | elephant | olifant | слон
# --- people and family
mother     n  people,core  1 | mother; mum{inf} | moeder; mama{inf} | мать; мама{inf}
father     n  people,core  1 | father; dad{inf} | vader; papa{inf} | отец; папа{inf}
brother    n  people       1 | brother | broer | брат
sister     n  people       1 | sister | zus | сестра
son        n  people       1 | son | zoon | сын
daughter   n  people       1 | daughter | dochter | дочь
child      n  people       1 | child; kid{inf} | kind | ребенок
parents    n  people       2 | parents | ouders | родители
grandma    n  people       2 | grandmother | grootmoeder; oma{inf} | бабушка
grandpa    n  people       2 | grandfather | grootvader; opa{inf} | дедушка
man        n  people       1 | man | man | мужчина | woman
woman      n  people       1 | woman | vrouw | женщина | man
husband    n  people       2 | husband | man | муж
wife       n  people       2 | wife | vrouw | жена
boy        n  people       1 | boy | jongen | мальчик | girl
girl       n  people       1 | girl | meisje | девочка | boy
baby       n  people       2 | baby | baby | младенец; малыш{inf}
friend     n  people       1 | friend | vriend | друг
family     n  people       1 | family | familie; gezin | семья
people     n  people       2 | people | mensen | люди
person     n  people       2 | person | persoon | человек
neighbour  n  people       3 | neighbour | buurman | сосед
young      a  people       1 | young | jong | молодой | oldpeople
oldpeople  a  people       1 | old | oud | старый | young
# --- body
head       n  body         1 | head | hoofd | голова
hand       n  body         1 | hand | hand | рука
arm        n  body         2 | arm | arm | рука
foot       n  body         2 | foot | voet | нога
leg        n  body         2 | leg | been | нога
eye        n  body         1 | eye | oog | глаз
ear        n  body         2 | ear | oor | ухо
nose       n  body         2 | nose | neus | нос
mouth      n  body         2 | mouth | mond | рот
hair       n  body         2 | hair | haar | волосы
heart      n  body         2 | heart | hart | сердце
back       n  body         3 | back | rug | спина
tooth      n  body         2 | tooth | tand | зуб
face       n  body         2 | face | gezicht | лицо
finger     n  body         2 | finger | vinger | палец
# --- house and home
house      n  home,core    1 | house | huis | дом
room       n  home         1 | room | kamer | комната
door       n  home         1 | door | deur | дверь
window     n  home         1 | window | raam | окно
table      n  home         1 | table | tafel | стол
chair      n  home         1 | chair | stoel | стул
bed        n  home         1 | bed | bed | кровать
kitchen    n  home,food    2 | kitchen | keuken | кухня
key        n  home         2 | key | sleutel | ключ
lightn     n  home         2 | light | licht | свет
floor      n  home         2 | floor | vloer | пол
wall       n  home         2 | wall | muur | стена
roof       n  home         3 | roof | dak | крыша
garden     n  home         2 | garden | tuin | сад
bathroom   n  home         2 | bathroom | badkamer | ванная
lamp       n  home         2 | lamp | lamp | лампа
# --- clothes
shirt      n  clothes      2 | shirt | overhemd | рубашка
trousers   n  clothes      2 | trousers{pl} | broek | брюки{pl}
dress      n  clothes      2 | dress | jurk | платье
shoe       n  clothes      1 | shoe | schoen | ботинок
coat       n  clothes      2 | coat | jas | пальто
hat        n  clothes      2 | hat | hoed | шляпа
sock       n  clothes      3 | sock | sok | носок
skirt      n  clothes      3 | skirt | rok | юбка
sweater    n  clothes      3 | sweater; jumper | trui | свитер
tshirt     n  clothes      2 | T-shirt | T-shirt | футболка
# --- colours
red        a  colours      1 | red | rood | красный
blue       a  colours      1 | blue | blauw | синий
green      a  colours      1 | green | groen | зеленый
yellow     a  colours      1 | yellow | geel | желтый
black      a  colours      1 | black | zwart | черный | white
white      a  colours      1 | white | wit | белый | black
grey       a  colours      2 | grey | grijs | серый
brown      a  colours      2 | brown | bruin | коричневый
orange     a  colours      2 | orange | oranje | оранжевый
pink       a  colours      2 | pink | roze | розовый
purple     a  colours      3 | purple | paars | фиолетовый
lightc     a  colours      2 | light | licht | светлый | darkc
darkc      a  colours      2 | dark | donker | темный | lightc
# --- nature and weather
sun        n  nature       1 | sun | zon | солнце
moon       n  nature       2 | moon | maan | луна
star       n  nature       2 | star | ster | звезда
sky        n  nature       2 | sky | lucht | небо
rain       n  nature       1 | rain | regen | дождь
snow       n  nature       1 | snow | sneeuw | снег
wind       n  nature       2 | wind | wind | ветер
tree       n  nature       1 | tree | boom | дерево
flower     n  nature       1 | flower | bloem | цветок
sea        n  nature       1 | sea | zee | море
river      n  nature       2 | river | rivier | река
mountain   n  nature       2 | mountain | berg | гора
forest     n  nature       2 | forest; wood | bos | лес
world      n  nature       2 | world | wereld | мир
weather    n  nature       1 | weather | weer | погода
island     n  nature       3 | island | eiland | остров
# --- time
day        n  time,core    1 | day | dag | день | night
night      n  time,core    1 | night | nacht | ночь | day
week       n  time         1 | week | week | неделя
month      n  time         1 | month | maand | месяц
year       n  time         1 | year | jaar | год
hour       n  time         1 | hour | uur | час
minute     n  time         2 | minute | minuut | минута
morning    n  time         1 | morning | morgen; ochtend | утро | evening
evening    n  time         1 | evening | avond | вечер | morning
time       n  time         1 | time | tijd | время
watch      n  time         2 | watch | horloge | часы{pl}
clock      n  time         2 | clock | klok | часы{pl}
summer     n  time,nature  1 | summer | zomer | лето | winter
winter     n  time,nature  1 | winter | winter | зима | summer
spring     n  time,nature  2 | spring | lente; voorjaar | весна | autumn
autumn     n  time,nature  2 | autumn | herfst; najaar | осень | spring
monday     n  time         1 | Monday | maandag | понедельник
tuesday    n  time         1 | Tuesday | dinsdag | вторник
wednesday  n  time         1 | Wednesday | woensdag | среда
thursday   n  time         1 | Thursday | donderdag | четверг
friday     n  time         1 | Friday | vrijdag | пятница
saturday   n  time         1 | Saturday | zaterdag | суббота
sunday     n  time         1 | Sunday | zondag | воскресенье
# --- numbers
zero       num numbers     1 | zero | nul | ноль
one        num numbers,core 1 | one | één | один
two        num numbers,core 1 | two | twee | два
three      num numbers,core 1 | three | drie | три
four       num numbers     1 | four | vier | четыре
five       num numbers     1 | five | vijf | пять
six        num numbers     1 | six | zes | шесть
seven      num numbers     1 | seven | zeven | семь
eight      num numbers     1 | eight | acht | восемь
nine       num numbers     1 | nine | negen | девять
ten        num numbers     1 | ten | tien | десять
twenty     num numbers     2 | twenty | twintig | двадцать
hundred    num numbers     2 | hundred | honderd | сто
thousand   num numbers     2 | thousand | duizend | тысяча
first      a  numbers      1 | first | eerste | первый | last
last       a  numbers      2 | last | laatste | последний | first
# --- travel and transport
car        n  travel       1 | car | auto | машина; автомобиль
bus        n  travel       1 | bus | bus | автобус
train      n  travel       1 | train | trein | поезд
bicycle    n  travel       1 | bicycle; bike{inf} | fiets | велосипед
plane      n  travel       2 | plane | vliegtuig | самолет
boat       n  travel       2 | boat | boot | лодка
ship       n  travel       2 | ship | schip | корабль
ticket     n  travel       2 | ticket | kaartje; ticket | билет
station    n  travel       1 | station | station | вокзал; станция
airport    n  travel       2 | airport | vliegveld | аэропорт
road       n  travel       2 | road | weg | дорога
map        n  travel       2 | map | kaart | карта
suitcase   n  travel       3 | suitcase | koffer | чемодан
holiday    n  travel,rev   2 | holiday | vakantie | отпуск
passport   n  travel       3 | passport | paspoort | паспорт
# --- town
city       n  town         1 | city; town | stad | город
village    n  town         2 | village | dorp | деревня
street     n  town         1 | street | straat | улица
shop       n  town,shopping 1 | shop | winkel | магазин
market     n  town,shopping 2 | market | markt | рынок
bank       n  town         2 | bank | bank | банк
park       n  town         2 | park | park | парк
restaurant n  town,food    2 | restaurant | restaurant | ресторан
cafe       n  town,food    2 | café | café | кафе
hotel      n  town         2 | hotel | hotel | гостиница; отель
museum     n  town         2 | museum | museum | музей
bridge     n  town         2 | bridge | brug | мост
church     n  town         3 | church | kerk | церковь
square     n  town         3 | square | plein | площадь
ruin       n  town         4 | ruin | ruïne | руины{pl}
# --- school and work
school     n  school,core  1 | school | school | школа
teacher    n  school,people 1 | teacher | leraar | учитель
student    n  school,people 2 | student | student | студент
pupil      n  school,people 2 | pupil | leerling | ученик
book       n  school       1 | book | boek | книга
pen        n  school       1 | pen | pen | ручка
paper      n  school       2 | paper | papier | бумага
lesson     n  school       2 | lesson | les | урок
work       n  school       1 | work | werk | работа
office     n  school       2 | office | kantoor | офис
homework   n  school       2 | homework | huiswerk | домашнее задание
exam       n  school,rev   3 | exam | examen | экзамен
# --- health
doctor     n  health,people 1 | doctor | dokter; arts | врач
hospital   n  health,town  2 | hospital | ziekenhuis | больница
medicine   n  health       2 | medicine | medicijn | лекарство
pain       n  health       3 | pain | pijn | боль
patient    n  health,people 3 | patient | patiënt | пациент; больной
sick       a  health       1 | sick; ill | ziek | больной | healthy
healthy    a  health       2 | healthy | gezond | здоровый | sick
tired      a  health       2 | tired | moe | усталый
# --- feelings
love       n  feelings     2 | love | liefde | любовь
fear       n  feelings     3 | fear | angst | страх
joy        n  feelings     3 | joy | vreugde | радость
happy      a  feelings     1 | happy; glad | blij; gelukkig | счастливый; радостный | sad
sad        a  feelings     1 | sad | verdrietig; droevig | грустный; печальный | happy
angry      a  feelings     2 | angry | boos | сердитый; злой
interested a  feelings     4 | interested | geïnteresseerd | заинтересованный
# --- sport and leisure
football   n  sport        1 | football | voetbal | футбол
game       n  sport        1 | game | spel | игра
ball       n  sport        2 | ball | bal | мяч
sport      n  sport        2 | sport | sport | спорт
team       n  sport        3 | team | team; ploeg | команда
# --- society and culture
music      n  society      1 | music | muziek | музыка
film       n  society      1 | film; movie | film | фильм
song       n  society      2 | song | lied; liedje | песня
peace      n  society      3 | peace | vrede | мир | war
war        n  society      3 | war | oorlog | война | peace
private    a  society      3 | private | privé | частный | public
public     a  society      3 | public | openbaar | общественный | private
# --- shopping and money
money      n  shopping     1 | money | geld | деньги{pl}
price      n  shopping     2 | price | prijs | цена
present    n  shopping     2 | present; gift | cadeau | подарок
cheap      a  shopping     2 | cheap | goedkoop | дешевый | expensive
expensive  a  shopping     2 | expensive | duur | дорогой | cheap
rich       a  shopping     2 | rich | rijk | богатый | poor
poor       a  shopping     2 | poor | arm | бедный | rich
# --- communication
phone      n  comm,tech    1 | telephone; phone | telefoon | телефон
letter     n  comm         2 | letter | brief | письмо
word       n  comm,school  1 | word | woord | слово
language   n  comm,school  1 | language | taal | язык
name       n  comm         1 | name | naam | имя
news       n  comm         2 | news | nieuws | новости
question   n  comm         1 | question | vraag | вопрос | answern
answern    n  comm         1 | answer | antwoord | ответ | question
# --- technology
computer   n  tech         1 | computer | computer | компьютер
television n  tech         2 | television; TV | televisie; tv | телевизор
internet   n  tech         2 | internet | internet | интернет
camera     n  tech         3 | camera | fototoestel; camera | фотоаппарат
# --- thinking and learning
idea       n  mind         2 | idea | idee | идея
problem    n  mind         2 | problem | probleem | проблема
# --- qualities
big        a  qual,core    1 | big; large | groot | большой | small
small      a  qual,core    1 | small; little | klein | маленький | big
long       a  qual         1 | long | lang | длинный | short
short      a  qual         1 | short | kort | короткий | long
high       a  qual         1 | high | hoog | высокий | low
low        a  qual         2 | low | laag | низкий | high
heavy      a  qual         2 | heavy | zwaar | тяжелый | lightw
lightw     a  qual         2 | light | licht | легкий | heavy
hot        a  qual         1 | hot | heet | горячий | cold
cold       a  qual         1 | cold | koud | холодный | hot
new        a  qual         1 | new | nieuw | новый | oldthing
oldthing   a  qual         1 | old | oud | старый | new
good       a  qual,core    1 | good | goed | хороший | bad
bad        a  qual,core    1 | bad | slecht | плохой | good
beautiful  a  qual         1 | beautiful; pretty | mooi | красивый | ugly
ugly       a  qual         2 | ugly | lelijk | некрасивый | beautiful
clean      a  qual         2 | clean | schoon | чистый | dirty
dirty      a  qual         2 | dirty | vies; vuil | грязный | clean
easy       a  qual         2 | easy | makkelijk; gemakkelijk | легкий | difficult
difficult  a  qual         2 | difficult | moeilijk | трудный; сложный | easy
fast       a  qual         1 | fast; quick | snel | быстрый | slow
slow       a  qual         1 | slow | langzaam | медленный | fast
full       a  qual         2 | full | vol | полный | empty
empty      a  qual         2 | empty | leeg | пустой | full
open       a  qual         1 | open | open | открытый | closed
closed     a  qual         2 | closed | dicht; gesloten | закрытый | open
strong     a  qual         2 | strong | sterk | сильный | weak
weak       a  qual         2 | weak | zwak | слабый | strong
dry        a  qual         2 | dry | droog | сухой | wet
wet        a  qual         2 | wet | nat | мокрый | dry
hard       a  qual         2 | hard | hard | твердый | soft
soft       a  qual         2 | soft | zacht | мягкий | hard
right      a  qual         1 | right; correct | juist; correct | правильный | wrong
wrong      a  qual         1 | wrong | verkeerd; fout | неправильный | right
loud       a  qual         2 | loud | luid | громкий | quiet
quiet      a  qual         2 | quiet | stil | тихий | loud
thick      a  qual         2 | thick | dik | толстый | thin
thin       a  qual         2 | thin | dun | тонкий | thick
wide       a  qual         3 | wide; broad | breed | широкий | narrow
narrow     a  qual         3 | narrow | smal | узкий | wide
able       a  qual         3 | able | bekwaam | способный
# --- character
friendly   a  char         2 | friendly | vriendelijk | дружелюбный | unfriendly
unfriendly a  char         3 | unfriendly | onvriendelijk | недружелюбный | friendly
clever     a  char         2 | clever; smart | slim; verstandig | умный | stupid
stupid     a  char         2 | stupid | dom | глупый | clever
lazy       a  char         3 | lazy | lui | ленивый | diligent
diligent   a  char         4 | hard-working | ijverig | трудолюбивый | lazy
polite     a  char         3 | polite | beleefd | вежливый | rude
rude       a  char         3 | rude | onbeleefd; brutaal | грубый | polite
# --- verbs
be         v  daily,core   1 | be{irr}[was, been] | zijn{irr} | быть{irr}
have       v  daily,core   1 | have{irr}[had, had] | hebben{irr} | иметь
go         v  move,core    1 | go{irr}[went, gone] | gaan{irr} | идти{irr} | come
come       v  move,core    1 | come{irr}[came, come] | komen{irr} | приходить | go
see        v  daily        1 | see{irr}[saw, seen] | zien{irr} | видеть
hear       v  daily        1 | hear{irr} | horen | слышать
eat        v  food         1 | eat{irr}[ate, eaten] | eten{irr} | есть{irr}
drink      v  food         1 | drink{irr}[drank, drunk] | drinken{irr} | пить
sleep      v  daily        1 | sleep{irr} | slapen{irr} | спать
read       v  school       1 | read{irr} | lezen{irr} | читать
write      v  school       1 | write{irr}[wrote, written] | schrijven{irr} | писать
speak      v  comm         1 | speak{irr}[spoke, spoken]; talk | spreken{irr}; praten | говорить
ask        v  comm         1 | ask | vragen{irr} | спрашивать | answer
answer     v  comm         1 | answer | antwoorden | отвечать | ask
buy        v  shopping     1 | buy{irr}[bought, bought] | kopen{irr} | покупать | sell
sell       v  shopping     2 | sell{irr}[sold, sold] | verkopen{irr} | продавать | buy
give       v  daily        1 | give{irr}[gave, given] | geven{irr} | давать | take
take       v  daily        1 | take{irr}[took, taken] | nemen{irr} | брать | give
openv      v  daily        1 | open | openen; opendoen | открывать | close
close      v  daily        1 | close; shut{irr} | sluiten{irr}; dichtdoen | закрывать | openv
begin      v  daily        2 | begin{irr}[began, begun]; start | beginnen{irr} | начинать | finish
finish     v  daily        2 | finish; end | eindigen; ophouden | заканчивать; кончать | begin
lovev      v  feelings     1 | love | houden van | любить | hate
hate       v  feelings     2 | hate | haten | ненавидеть | lovev
want       v  mind         1 | want | willen{irr} | хотеть{irr}
beable     v  mind         1 | be able | kunnen{irr} | мочь{irr}
know       v  mind         1 | know{irr}[knew, known] | weten{irr}; kennen | знать
think      v  mind         1 | think{irr}[thought, thought] | denken{irr} | думать
learn      v  school       1 | learn | leren | учить; изучать
teach      v  school       2 | teach{irr} | leren; onderwijzen | учить; преподавать
workv      v  school       1 | work | werken | работать
play       v  sport        1 | play | spelen | играть
sing       v  society      1 | sing{irr}[sang, sung] | zingen{irr} | петь
dance      v  society      2 | dance | dansen | танцевать
walk       v  move         1 | walk | lopen{irr}; wandelen | ходить
run        v  move         1 | run{irr}[ran, run] | rennen | бегать; бежать{irr}
swim       v  sport        2 | swim{irr}[swam, swum] | zwemmen{irr} | плавать
flyv       v  travel       2 | fly{irr}[flew, flown] | vliegen{irr} | летать
drive      v  travel       2 | drive{irr}[drove, driven] | rijden{irr} | ехать{irr}
travel     v  travel       2 | travel | reizen | путешествовать
arrive     v  travel       2 | arrive | aankomen{irr} | приезжать | leave
leave      v  travel       2 | leave{irr}[left, left] | vertrekken{irr} | уезжать | arrive
sit        v  daily        1 | sit{irr}[sat, sat] | zitten{irr} | сидеть | stand
stand      v  daily        1 | stand{irr}[stood, stood] | staan{irr} | стоять | sit
live       v  daily        1 | live | wonen | жить
wash       v  home         2 | wash | wassen{irr} | мыть
washself   v  body         2 | wash (oneself) | zich wassen | мыться
cook       v  food         2 | cook | koken | готовить
help       v  daily        1 | help | helpen{irr} | помогать
find       v  daily        1 | find{irr}[found, found] | vinden{irr} | находить | lose
lose       v  daily        2 | lose{irr}[lost, lost] | verliezen{irr} | терять | find
look       v  daily        1 | look | kijken{irr} | смотреть
watchv     v  daily        2 | watch | kijken naar | смотреть
listen     v  daily        1 | listen | luisteren | слушать
wait       v  daily        2 | wait | wachten | ждать
pay        v  shopping     2 | pay{irr}[paid, paid] | betalen | платить
remember   v  mind         2 | remember | zich herinneren | помнить | forget
forget     v  mind         2 | forget{irr}[forgot, forgotten] | vergeten{irr} | забывать | remember
understand v  mind         2 | understand{irr}[understood, understood] | begrijpen{irr}; verstaan | понимать
mistaken   v  mind         4 | be mistaken | zich vergissen | ошибаться
feel       v  feelings     2 | feel{irr}[felt, felt] | zich voelen | чувствовать себя
afraid     v  feelings     2 | be afraid | bang zijn | бояться
laugh      v  feelings     2 | laugh | lachen | смеяться | cry
cry        v  feelings     2 | cry | huilen | плакать | laugh
hurry      v  move         3 | hurry | zich haasten | спешить; торопиться
call       v  comm         2 | call; phone | bellen; opbellen | звонить
# --- adverbs
here       adv place       1 | here | hier | здесь; тут | there
there      adv place       1 | there | daar | там | here
now        adv time        1 | now | nu | сейчас; теперь
today      adv time        1 | today | vandaag | сегодня
tomorrow   adv time        1 | tomorrow | morgen | завтра | yesterday
yesterday  adv time        1 | yesterday | gisteren | вчера | tomorrow
always     adv time        1 | always | altijd | всегда | never
never      adv time        1 | never | nooit | никогда | always
often      adv time        2 | often | vaak; dikwijls | часто | rarely
rarely     adv time        3 | rarely; seldom | zelden | редко | often
sometimes  adv time        2 | sometimes | soms | иногда
early      adv time        2 | early | vroeg | рано | late
late       adv time        2 | late | laat | поздно | early
soon       adv time        2 | soon | gauw; binnenkort | скоро
again      adv time        2 | again | weer; opnieuw | снова; опять
then       adv time        2 | then | dan | потом; тогда
already    adv time        2 | already | al | уже
quickly    adv move        1 | quickly | snel | быстро | slowly
slowly     adv move        2 | slowly | langzaam | медленно | quickly
well       adv qual        1 | well | goed | хорошо | badly
badly      adv qual        2 | badly | slecht | плохо | well
very       adv qual        1 | very | heel; erg | очень
together   adv place       2 | together | samen | вместе
# --- pronouns
i          pron gram       1 | I | ik | я
yousg      pron gram       1 | you | jij; je{inf} | ты
he         pron gram       1 | he | hij | он
she        pron gram       1 | she | zij; ze | она
it         pron gram       1 | it | het | оно
we         pron gram       1 | we | wij; we | мы
youpl      pron gram       1 | you | jullie | вы
youfml     pron gram       2 | you | u{fml} | вы{fml}
they       pron gram       1 | they | zij; ze | они
this       pron gram       1 | this | dit; deze | этот | that
that       pron gram       1 | that | dat; die | тот | this
who        pron gram       1 | who | wie | кто
what       pron gram       1 | what | wat | что
something  pron gram       2 | something | iets | что-то | nothing
nothing    pron gram       2 | nothing | niets; niks{inf} | ничего; ничто | something
everybody  pron gram       2 | everybody; everyone | iedereen | все | nobody
nobody     pron gram       2 | nobody; no one | niemand | никто | everybody
# --- prepositions
in         prep place      1 | in | in | в | outof
outof      prep place      2 | out of | uit | из | in
on         prep place      1 | on | op | на
under      prep place      1 | under | onder | под | above
above      prep place      2 | above | boven | над | under
behind     prep place      2 | behind | achter | за; позади | infront
infront    prep place      2 | in front of | voor | перед | behind
between    prep place      2 | between | tussen | между
near       prep place      2 | near | bij; dichtbij | около; возле
from       prep place      1 | from | van | от; из | to
to         prep place      1 | to | naar | к | from
with       prep gram       1 | with | met | с | without
without    prep gram       2 | without | zonder | без | with
for        prep gram       1 | for | voor | для
about      prep gram       2 | about | over | о; про
before     prep time       2 | before | vóór | до | after
after      prep time       2 | after | na | после | before
during     prep time       3 | during | tijdens | во время
# --- conjunctions
and        conj gram       1 | and | en | и
but        conj gram       1 | but | maar | но
or         conj gram       1 | or | of | или
because    conj gram       2 | because | omdat | потому что
if         conj gram       2 | if | als | если
when       conj gram       2 | when | wanneer | когда
thatc      conj gram       2 | that | dat | что
so         conj gram       2 | so | dus | поэтому
although   conj gram       4 | although | hoewel | хотя
while      conj gram       3 | while | terwijl | пока
than       conj gram       3 | than | dan | чем
# --- greetings and phrases
hello      expr greet      1 | hello; hi{inf} | hallo; hoi{inf} | здравствуйте{fml}; привет{inf} | goodbye
goodbye    expr greet      1 | goodbye; bye{inf} | tot ziens; doei{inf} | до свидания; пока{inf} | hello
thanks     expr greet      1 | thank you; thanks{inf} | dank je; dank u{fml}; bedankt | спасибо
please     expr greet      1 | please | alsjeblieft; alstublieft{fml} | пожалуйста
sorry      expr greet      1 | sorry | sorry; pardon | извините; простите
excuseme   expr greet      2 | excuse me | pardon | простите
yes        expr greet      1 | yes | ja | да | no
no         expr greet      1 | no | nee | нет | yes
okay       expr greet      1 | okay | oké | ладно; хорошо
goodmorning expr greet     1 | good morning | goedemorgen | доброе утро
goodevening expr greet     2 | good evening | goedenavond | добрый вечер
goodnight  expr greet      1 | good night | goedenacht; welterusten | спокойной ночи
welcome    expr greet      2 | welcome | welkom | добро пожаловать
enjoymeal  expr greet      3 | enjoy your meal | eet smakelijk | приятного аппетита
congrats   expr greet      3 | congratulations | gefeliciteerd | поздравляю
"""
