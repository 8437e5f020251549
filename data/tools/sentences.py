"""Gap sentences of the sentence test, English and Russian.

A line reads

    level | categories | sentence types | text

- level: row of the "TL" lines; categories: up to two keys of ui_texts.CATEGORY_KEYS;
  sentence types: up to two keys of ui_texts.SENT_TYPE_KEYS;
- the text holds one to three gaps written [right/wrong/wrong]: the first option is the
  right one, up to five options. The text around a gap carries no blank at its edges; the
  test puts one blank on each side of a gap.
"""

ENGLISH = r"""
1 | food | present | I [am/is/are] hungry.
1 | people | present | My sister [has/have/having] two children.
1 | shopping,town | past | Yesterday we [went/go/goes] to the market.
1 | food | plural | There [are/is/be] three apples in the bag.
1 | food | negation,present | He [doesn't/don't/not] like coffee.
1 | travel | question | [Where/What/Who] is the station?
1 | home | command | Please [close/closes/closing] the window.
1 | time | plural | A week has seven [days/day/dayes] and a year has twelve months.
2 | people | comparison | My brother is [taller/more tall/tallest] than me.
2 | nature | future | Tomorrow it [will/was/has] rain.
1 | food | article | I eat [an/a/two] egg every day.
1 | home,people | present,plural | The children [are/is/am] in the garden.
1 | sport | present | She can [swim/swims/swimming] very well.
2 | travel | negation | I have [never/ever/no] been to Russia.
2 | nature | present | The sun [rises/rise/rising] in the east.
2 | nature,time | comparison | Winter is [colder/more cold/coldest] than autumn.
2 | school | past | He [was/were/be] a teacher for ten years.
1 | shopping,clothes | question | How [much/many/lot] does this shirt cost?
2 | travel | command | Don't [forget/forgets/forgot] your passport!
2 | travel | preposition | We usually travel [by/with/at] train.
1 | time | preposition | My birthday is [in/on/at] May.
2 | time | preposition | The lesson starts [at/in/on] nine o'clock.
2 | nature | present | Look! It [is snowing/snows/snowed] outside.
2 | people | negation,past | I [didn't/don't/wasn't] see him yesterday.
2 | shopping,clothes | past | She [bought/buyed/buys] a new dress [last/next/ago] week.
1 | food | question | [Do/Does/Is] you like [apples/an apples/a apples] and pears?
1 | people,school | present | My father [works/work/working] in a bank, and my mother [is/are/be] a doctor.
2 | town,nature | statement | There [is/are/be] a bridge [over/of/from] the river.
2 | shopping | question | [Can/Does/Am] I pay [by/on/at] card?
2 | people,time | future | We [are going/goes/going] to visit our grandmother [next/last/past] Sunday.
2 | travel | past | Our train [left/leaves/leaving] ten minutes [ago/since/until] and the next one comes at six.
2 | food | negation | This soup is [too/to/two] hot, I [can't/can/am not] eat it.
3 | people | comparison | Anna is the [oldest/older/most old] child in the family, and Tom is the [youngest/younger/most young] one.
3 | nature | future | If it [rains/will rain/rained] tomorrow, we [will stay/stayed/stays] at home.
3 | people,health | present | My [sister's/sisters/sister] husband [works/work/working] [in/of/on] a big hospital.
2 | time,food | past | Yesterday I [got up/get up/gets up] early, [had/have/has] breakfast and [went/go/gone] to work.
2 | town,people | plural | [There/They/Their] are two [children/childs/child] playing [in/of/to] the park.
2 | food | article | I would like [a/an/some of] cup of tea [and/but/or so] [a/an/much] piece of cake.
3 | town,shopping | present,preposition | The shop [opens/open/opening] at nine and [closes/close/closing] at six [in/on/at] the evening.
3 | nature | negation,past | We [didn't/don't/weren't] go out because it [was/were/is] [windy/wind/winds] and cold.
3 | travel,comm | question | [Could/Does/Are] you [tell/say/speak] me the way [to/for/at] the station, please?
1 | animals | plural | Two [mice/mouses/mouse] live under the floor.
2 | animals | present | A cow [gives/give/giving] us milk.
1 | colours,nature | statement | The sky is [blue/blues/a blue] today.
"""

RUSSIAN = r"""
1 | town | present | Я [живу/живет/живут] в Москве.
1 | animals | present | У меня [есть/быть/будут] собака.
1 | shopping | present | Мы [идем/идете/идут] в магазин.
1 | food | present | Она [пьет/пьют/пить] чай каждое утро.
1 | school | past | Вчера я [читал/читаю/буду читать] интересную книгу.
2 | travel | future | Завтра мы [поедем/поехали/ездили] на море.
1 | nature,feelings | negation | Я не [люблю/любит/любишь] холодную погоду.
1 | home | case | Книга лежит на [столе/стол/столом] в комнате.
2 | school,comm | case | Я пишу [ручкой/ручка/ручку] письмо другу.
2 | nature,comm | case | Мы говорили о [погоде/погода/погоду] и о работе.
1 | travel | question | [Где/Куда/Когда] находится вокзал?
2 | people | comparison | Мой брат [выше/высокий/самый высокий] меня.
2 | food | case,negation | У нас нет [молока/молоко/молоком] и хлеба.
2 | travel | case,plural | Дайте, пожалуйста, два [билета/билет/билетов] до Москвы.
2 | home | plural,case | В комнате пять [окон/окна/окно] и две двери.
1 | home | command | [Закройте/Закрываете/Закрыли] дверь, пожалуйста.
1 | people | case | Она [красивая/красивый/красивое] девушка.
1 | nature,time | statement | Летом здесь очень [жарко/жаркий/жара] и сухо.
1 | food | present | Я [хочу/хочет/хотим] есть.
1 | time | case,preposition | В [понедельник/понедельника/понедельнику] я иду в школу.
1 | town | preposition | Мы живем [в/на/под] большом городе.
2 | sport | preposition | Дети играют [в/на/за] футбол.
1 | people,health | present | Папа [работает/работаю/работать] в больнице.
2 | nature | past | Вчера [шел/шла/шли] сильный дождь.
2 | shopping,clothes | past | Мой брат [купил/купила/купили] новую рубашку [вчера/завтра/скоро] вечером.
2 | shopping,clothes | question | [Сколько/Какой/Кто] стоит [это/эта/этот] платье?
2 | people,school | present | Моя сестра [учится/учатся/учиться] в школе, а брат [работает/работают/работать] в банке.
3 | people,town | past | Когда я [был/была/были] маленьким, я [жил/жила/живу] в деревне.
2 | travel,time | future,preposition | Мы [поедем/поехали/ездим] в отпуск [в/на/к] следующем месяце.
3 | nature | future | Если завтра [будет/был/есть] дождь, мы [останемся/остались/оставались] дома.
2 | body,health | case | У [меня/я/мне] болит [голова/голову/головы] с утра.
2 | travel | negation | Он [никогда/никто/ничего] не [был/была/были] в Лондоне.
3 | nature,time | comparison | Зима [холоднее/холодная/холодно] [осени/осень/осенью] и весны.
3 | travel | negation,case | Этот чемодан слишком [тяжелый/тяжелая/тяжелое] для меня, я не [могу/может/можем] его нести.
2 | time,school | present | Утром я [встаю/встает/встают] в семь часов, [завтракаю/завтракает/завтракать] и [иду/идет/идти] на работу.
2 | town,food | past | Вчера мы [были/был/была] в музее, потом [обедали/обедаем/обедать] в кафе и [гуляли/гуляем/гулять] в парке.
3 | town | case | В нашем [городе/город/городом] есть большой [парк/парка/парком] и [красивая/красивый/красивое] площадь.
3 | food,shopping | case | Мама [купила/купил/купили] в магазине [молоко/молоком/молоку] и пять [яиц/яйца/яйцо] для пирога.
1 | home | question | [Где/Куда/Откуда] ты [живешь/живет/живу] сейчас?
2 | travel,comm | question | Как [пройти/пройду/прошел] к [вокзалу/вокзал/вокзалом] от [этой/этот/это] улицы?
3 | people,comm | comparison | Мой друг [говорит/говорю/говорят] по-английски [лучше/хороший/хорошо] [меня/я/мне] и сестры.
3 | clothes,nature | past | Сегодня брат [надел/надела/надели] теплое [пальто/пальта/пальтом] и [шапку/шапка/шапкой] из-за холода.
1 | animals | plural | В саду живут две [кошки/кошка/кошек] и собака.
1 | colours,nature | statement | Сегодня небо [синее/синий/синяя] и чистое.
"""
